// Clock, date, delays, stop-watch, sound, background functions.
#pragma once

#include "tazu/language.h"

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------- clock, date and delays

// The time of day as DOS last gave it to GetTime.
typedef struct SysTimeRec SysTimeRec;
struct SysTimeRec {
  uint16_t Hour;       // 0-23
  uint16_t Minute;     // 0-59
  uint16_t Second;     // 0-59
  uint16_t Hundredth;  // 0-99
};

// "HH:MM" and the time it was built from, rebuilt by every GetTime call.
// The text lies immediately before the record, as callers may expect.
extern char TimeStr[6];
extern SysTimeRec SysTime;
// Time of day in hundredths at the last StopWatch(0); 0 before the first.
extern int32_t StopWatchStart;

// Reads the DOS clock into SysTime and TimeStr; returns TimeStr.
char* GetTime(void);

// What GetDate returns: one static record, overwritten by every call.
typedef struct DateRec DateRec;
struct DateRec {
  int16_t DayOfWeek;  // 0 = Sunday
  int16_t Day;
  int16_t Month;
  int16_t Year;
};
DateRec* GetDate(void);

// Returns once the DOS clock says that at least `hundredths` have passed
// (its resolution is one timer tick, about 5.5 hundredths).  Midnight is
// allowed for.
void WaitTime(uint16_t hundredths);
// Mode 0 starts the stop-watch and returns 0; any other mode returns the
// hundredths since the last start.
int32_t StopWatch(int16_t mode);

// ------------------------------------------------------------------ sound

// Switches the speaker on (timer 2 gate and speaker data) or off.
void SoundOn(void);
void SoundOff(void);
// Programs timer 2 for `frequency` Hz (19 and above; lower values change
// nothing).  The speaker is not switched on or off.
void Sound(uint16_t frequency);
// Plays a tone of `frequency` Hz for `duration` hundredths, then silences
// the speaker.
void TSound(uint16_t frequency, uint16_t duration);
// The library's short beep for a key or a click it cannot take: 440 Hz
// for a tenth of a second (TSound).
void Beep(void);

// ---------------------------------------------------- background functions

typedef void (*BackgroundFunc)(void);
// Runs f on every timer tick, at interrupt time, while the program goes on.
// A tick that comes while f still runs is skipped, so calls never nest.
// Does nothing while another function is installed.
void BackgroundOn(BackgroundFunc f);
// Removes the background function and puts the tick vector back.
void BackgroundOff(void);

#ifdef __cplusplus
}  // extern "C"
#endif
