// The virtual PC for programs that use the library.  PC_RunProgram (C and
// C++) and tazu::RunProgram (C++) start a program on it from the command
// line, as tazudemo starts.  HeadlessMachine (C++) is a headless one for
// tests and tools driven from C++: boot a machine with the same options as
// the command line, run library code on it, give it keys now or at a later
// virtual time, let virtual time pass, and read the screen, the cursor and
// the BIOS data area.
//
//   #include "tazu.h"
//   #include "tazupc.h"
//
//   int main() {
//     tazu::HeadlessMachine pc({"--adapter=mda"});
//     WriteScreen(0x07, 2, 10, "Hello");
//     pc.KeyAfter(50, 0x1C0D);          // Enter, half a second from now
//     uint16_t key = GetKey();           // waits in virtual time
//     return pc.Row(2) == "          Hello" && key == 0x1C0D ? 0 : 1;
//   }
//
// There is one machine per process, as there was one PC: construct one
// HeadlessMachine at a time.
#pragma once

#ifdef __cplusplus
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
extern "C" {
#endif

// Runs `program` on the virtual PC as tazudemo runs: on this terminal, or
// with --headless --script FILE in virtual time, with every machine option
// (--adapter, --clock, ...), --record=FILE.cast and --help read from the
// command line.  Returns the exit code for main when the program returns:
//
//   int MyProgram(void);
//   int main(int argc, char** argv) { return PC_RunProgram(argc, argv, MyProgram); }
//
// Nothing unwinds the program's own frames, so that they may be C as any C
// compiler builds it, with or without unwind tables.  A program that ends
// from inside (DOS's end of program, Ctrl-Break or a critical error
// answered with an end, a stop signal, the end of its script or a failed
// check of it) ends where it is, as exit() ends a C program: the exit list
// of RunWithExitList runs, then exit() runs the functions the program gave
// atexit while it ran, then the script's last checks, the sound and the
// recording are finished and the terminal is put back, and the process
// ends with the code (the script's failure's, if one came after).
// PC_RunProgram does not return then.  The program's own exit() ends it
// the same way, its atexit functions running before the exit list.  A
// return point of the program's own (setjmp and longjmp, as the PC's
// programs had for Ctrl-Break) may jump over its own frames, but not out
// of a function that the library called (a check, a trap-key, idle or
// background function, a comparison): those return to the library.
int PC_RunProgram(int argc, char** argv, int (*program)(void));

#ifdef __cplusplus
}  // extern "C"

namespace tazu {

// PC_RunProgram for a C++ program, whose frames do unwind: every way out
// (DOS's end of program, a stop signal, the end of the script) is an
// exception caught here, so the program's destructors run, and the exit
// code is returned in every case.  The terminal is put back on every way
// out:
//
//   int MyProgram();
//   int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, MyProgram); }
int RunProgram(int argc, char** argv, int (*program)());

class HeadlessMachine {
 public:
  // Options as on the command line ("--adapter=ega", "--clock=..."); an
  // unknown option throws std::invalid_argument.
  explicit HeadlessMachine(const std::vector<std::string>& options = {});
  ~HeadlessMachine();
  HeadlessMachine(const HeadlessMachine&) = delete;
  HeadlessMachine& operator=(const HeadlessMachine&) = delete;

  // A keystroke (BIOS key word) now, or after some hundredths of a second.
  void Key(uint16_t word);
  void KeyAfter(uint32_t hundredths, uint16_t word);
  // A keystroke by the script's key names ("Enter", "Alt+X", "a").  With a
  // modifier held (Hold) it is the combination's word, as the BIOS stores
  // it; a combination without one stores nothing.
  void Key(const std::string& name);
  // A modifier key held down or let go, by the script's names: "lshift",
  // "rshift", "lctrl", "rctrl", "lalt", "ralt".  The shift flags follow.
  void Hold(const std::string& name);
  void Free(const std::string& name);
  void Type(const std::string& utf8);
  void CtrlBreak();

  // Lets virtual time pass, delivering ticks and scheduled input.
  void Wait(uint32_t hundredths);
  // Virtual time since boot, in hundredths of a second.
  uint64_t Hundredths() const;

  // The screen as the headless runner prints it.
  std::string Screen() const;
  std::string Row(int row) const;  // UTF-8, trailing blanks removed
  uint8_t Char(int row, int col) const;
  uint8_t Attr(int row, int col) const;
  // The characters of count cells from (row, col) as stored (code page
  // 437, no conversion), for comparing with the program's own strings.
  std::string Text(int row, int col, int count) const;
  int Rows() const;
  int Columns() const;
  int CursorRow() const;
  int CursorCol() const;
  std::string CursorShape() const;  // "hidden", "underline" or "block"
  // The screen as the adapter shows it, written to a PNG file.  Throws
  // std::runtime_error when the file cannot be written or the program was
  // built without libpng or the font.
  void Snapshot(const std::string& path) const;

  uint8_t Bda8(uint16_t offset) const;
  uint16_t Bda16(uint16_t offset) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tazu

#endif
