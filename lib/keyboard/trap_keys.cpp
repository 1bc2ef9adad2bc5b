// Trap keys, which call a function of the program instead of being
// delivered, and the idle function that runs while the chain waits.
#include <cstdlib>

#include "keyboard_internal.h"
#include "pc.h"
#include "tazu/keyboard.h"

int16_t TrapRunning = 0;

namespace tazu::keyboard {
namespace {

struct TrapNode {
  uint16_t Key;
  KeyFunction Func;
  TrapNode* Next;
};

TrapNode* g_trap_list = nullptr;
KeyFunction g_idle_function = nullptr;
bool g_idle_running = false;

}  // namespace

uint16_t TrapStep(uint16_t key, bool wait, bool played) {
  if (!g_trap_list || MacrosOff()) return key;
  TrapNode* node = g_trap_list;
  while (node && node->Key != key) node = node->Next;
  if (!node) return key;
  // Taken once, also by a peek.  A typed trap key takes the type-ahead
  // with it; one from a macro leaves what the user typed behind the macro.
  TakeKey(wait, played);
  if (!played) ClearKeyBuf();
  if (TrapRunning) return 0;  // trap functions do not nest: the key is swallowed
  FlagScope<int16_t> running(TrapRunning, 1);
  // Recorded before its function runs, which may read keys of its own.
  if (Recording()) MCR_RecordKey(key);
  node->Func();
  return 0;
}

bool HaveIdleFunction() { return g_idle_function != nullptr; }

void RunIdleFunction() {
  // The idle function may read keys itself; the chain must not call it
  // again from inside.
  if (!g_idle_function || g_idle_running) return;
  FlagScope<bool> running(g_idle_running, true);
  tazu::pc::KeepTicking();
  g_idle_function();
}

}  // namespace tazu::keyboard

using namespace tazu::keyboard;

int16_t MCR_RegisterTrapKey(uint16_t key, KeyFunction function) {
  auto* node = static_cast<TrapNode*>(std::calloc(1, sizeof(TrapNode)));
  if (!node) return -1;
  node->Key = key;
  node->Func = function;
  TrapNode** tail = &g_trap_list;
  while (*tail) tail = &(*tail)->Next;
  *tail = node;
  return 0;
}

void MCR_UnregisterTrapKey(uint16_t key) {
  for (TrapNode** link = &g_trap_list; *link; link = &(*link)->Next) {
    TrapNode* node = *link;
    if (node->Key != key) continue;
    *link = node->Next;
    std::free(node);
    return;
  }
}

void MCR_RegisterBackF(KeyFunction function) { g_idle_function = function; }
void MCR_UnregisterBackF() { g_idle_function = nullptr; }
