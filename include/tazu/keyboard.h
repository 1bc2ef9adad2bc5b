// Keyboard input: the one input chain every part of the library reads keys
// through, keyboard status, the extended-ASCII tables, keyboard macros,
// trap keys and the idle function.  Key values are in tazukeys.h.
#pragma once

#include "tazu/language.h"

#ifdef __cplusplus
extern "C" {
#endif

// --------------------------------------------------------------- keyboard

// 1 while the enhanced BIOS functions (10h-12h) are in use; only
// EnhancedKeyboard changes it.
extern int16_t EnhancedKbd;
// Which table GetExtendedAscii uses: 0, 1, 2, or 3 for any larger value.
extern uint8_t ExtAsciiSet;

// The next key without removing it, or 0 (the input chain in peek mode).
uint16_t KeyReady(void);
// The next key, waiting for one (the input chain in wait mode); 0 when the
// keystroke was taken by the START/STOP key or a trap key.
uint16_t GetKey(void);
// Empties the BIOS type-ahead buffer; returns 0.
int16_t ClearKeyBuf(void);
// The shift-status word (bits 8-15 only in enhanced mode).
uint16_t KeyStatus(void);
// Switches the enhanced functions on when the BIOS has them; returns 1 if
// it did, else 0 (also left in EnhancedKbd).
int16_t EnhancedKeyboard(void);
// The character that the current table gives the key's scan code, or the
// key unchanged.
uint16_t GetExtendedAscii(uint16_t key);
// Flushes typed keys, then waits for a key (returned) or a left mouse
// press (0).
uint16_t WaitKeyMouse(void);

// ----------------------------------------------------------------- macros

// The record a recording and the macro callback share.  While recording,
// Count is the capacity in keys and Keys an array of at least Count + 1
// words (the keys and their terminating 0); for a finished macro, Count is
// the number of keys with the terminating 0.  A recording never writes past
// Count + 1 words.
typedef struct MacroDef MacroDef;
struct MacroDef {
  uint16_t HotKey;
  uint16_t Count;
  uint16_t* Keys;
};

// Messages of the macro callback.
TAZU_CONST(int16_t, MCR_START = 0);       // fill HotKey, Keys, Count; 0 starts recording
TAZU_CONST(int16_t, MCR_END = 1);         // a recording ended; Keys may be replaced
TAZU_CONST(int16_t, MCR_REPORT = 2);      // one macro of MCR_Report; non-zero stops it
TAZU_CONST(int16_t, MCR_REPORT_END = 3);  // MCR_Report has finished

typedef int16_t (*MacroCallback)(int16_t message, MacroDef* macro);
// A trap-key function and the idle function.
typedef void (*KeyFunction)(void);

// 1 while a trap-key function runs (trap keys do not nest).
extern int16_t TrapRunning;

// Sets the START/STOP key and the macro callback (null: one that refuses
// every recording).  The START/STOP key, typed, or MCR_Record first
// empties the type-ahead buffer, then sends MCR_START with macros off, so
// that the callback can read the hot key with GetKey as an ordinary key;
// it fills HotKey, Keys (heap memory of Count + 1 words) and Count, the
// capacity in keys, and answers 0 to start (anything else, or no Keys,
// starts nothing).  Every key the program then reads is recorded, except
// the START/STOP key and the macro's own hot key; a trap key is recorded
// and its function runs.  The recording ends with the START/STOP key,
// MCR_Record, or the key that comes when Count keys are recorded: that
// key is not recorded and reaches the program, and keys typed after it
// stay in the buffer for the program.
// MCR_END then gets Count (keys and the 0) and may replace Keys (a shrunk
// copy); the macro is registered as MCR_RegisterMacro does, a failure
// unreported.
void MCR_Init(uint16_t start_stop_key, MacroCallback callback);
// Ends the recording in progress (returns 0), or asks the callback to start
// one (returns its answer).
int16_t MCR_Record(void);
void MCR_RecordKey(uint16_t key);
// Plays a 0-terminated key array, suspending a macro that is playing.
// Keys typed meanwhile wait in the buffer and come after the macro's.  A
// hot key met in a macro plays its macro, then the outer one goes on;
// the hot key of a macro that is playing already (its own, met inside
// it) is a plain key.
void MCR_Play(const uint16_t* keys);
// Arrays are the caller's: heap memory (malloc) that MCR_UnregisterMacro
// hands back.  Returns 0, or -1 when no memory is left.  A hot key that
// has a macro already gets a second one, after it: the first plays, and
// MCR_UnregisterMacro removes the first, so the second plays after that.
int16_t MCR_RegisterMacro(uint16_t hot_key, uint16_t count, uint16_t* keys);
// The unregistered macro's keys (for the caller to free), or null.
uint16_t* MCR_UnregisterMacro(uint16_t hot_key);
int16_t MCR_MacroExist(uint16_t hot_key);
// Passes every macro to the callback (MCR_REPORT), then MCR_REPORT_END.
void MCR_Report(void);
int16_t MCR_RegisterTrapKey(uint16_t key, KeyFunction function);
void MCR_UnregisterTrapKey(uint16_t key);
// The idle function: called while GetKey waits and when KeyReady finds
// nothing.
void MCR_RegisterBackF(KeyFunction function);
void MCR_UnregisterBackF(void);
// Off: the START/STOP key, trap keys and hot keys are delivered as keys.
void MCR_MacroDisable(void);
void MCR_MacroEnable(void);
// The macros in memory are saved to a file and read back by the macro
// file functions (files.h).

#ifdef __cplusplus
}  // extern "C"
#endif
