/* A C program on the virtual PC, ended in each of the ways a program can
 * end from inside, deep in its own frames: the end of its script, a stop
 * signal, Ctrl-Break (DOS's end of program), its own exit(), and a return
 * to its return point by longjmp.  It is built as a user builds C, once
 * also without unwind tables, where anything that unwound its frames would
 * abort the process.
 *
 *   ends SCENARIO [options of the virtual PC]
 *
 * It prints what ran: "exit list" (the library's exit list), "atexit" (a
 * function it gave atexit while it ran), "returned N" (PC_RunProgram came
 * back).  ends_test.sh runs the scenarios and checks that output.
 */
#include <setjmp.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

static const char* g_scenario = "";
static jmp_buf g_return_point;
static int g_returns = 0;

/* On the screen too: a recording finished after the list shows it. */
static void ExitList(void) {
  WriteScreen(0x07, 2, 0, "exit list");
  printf("exit list\n");
}
static void AtExitOfC(void) { printf("atexit\n"); }

/* The pause of a demonstration: until a key, a click or Ctrl-Break. */
static void Pause(void) {
  MSE_LPress = 0;
  while (KeyReady() == 0 && MSE_LPress == 0 && BreakCount == 0) {
  }
  ClearKeyBuf();
  if (BreakCount != 0) {
    BreakCount = 0;
    if (YesNo(0x70, 0x0F, 0, "Back to the start?") == 1) longjmp(g_return_point, 1);
  }
  if (MSE_LPress != 0) {
    MSE_LPress = 0;
    WriteScreen(0x07, 3, 0, "clicked");
  }
}

/* Some frames of the program's own between its entry and the library. */
static int Deep(int depth) {
  if (depth > 0) return Deep(depth - 1) + 1;
  WriteScreen(0x07, 0, 0, "waiting");
  if (strcmp(g_scenario, "signal") == 0) raise(SIGTERM);
  if (strcmp(g_scenario, "exit") == 0) exit(5);
  if (strcmp(g_scenario, "return") == 0) {
    Pause();
    Pause();
    return 0;
  }
  while (KeyReady() == 0) {
    /* DOS notices a Ctrl-Break in its own functions */
    int16_t mode;
    if (strcmp(g_scenario, "break") == 0) GetFileMode("C:\\", &mode);
  }
  return GetKey();
}

static int Program(void) {
  char line[40];
  InitVideo();
  InitMouse(1);
  AtExit(ExitList);
  atexit(AtExitOfC);
  if (strcmp(g_scenario, "return") == 0) TrapInt23();
  if (setjmp(g_return_point) != 0) ++g_returns;
  sprintf(line, "returns %d", g_returns);
  Cls(0x07, 0, 0, 24, 79);
  WriteScreen(0x07, 1, 0, line);
  Deep(8);
  return 0;
}

static int Entry(void) { return RunWithExitList(Program); }

int main(int argc, char** argv) {
  int code;
  if (argc < 2) {
    fprintf(stderr, "usage: ends SCENARIO [options]\n");
    return 2;
  }
  g_scenario = argv[1];
  argv[1] = argv[0];
  code = PC_RunProgram(argc - 1, argv + 1, Entry);
  printf("returned %d\n", code);
  return code;
}
