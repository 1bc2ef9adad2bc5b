// DOS as the machine's other modules extend it: INT 21h functions by AH.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pc.h"

namespace tazu::pc {

using DosFunction = void (*)(Regs&);
// Installs the handler of one INT 21h function (AH).
void SetDosFunction(uint8_t ah, DosFunction fn);
// Sets the carry flag and AX to a DOS error code.
inline void DosError(Regs& r, uint16_t code) {
  r.ax = code;
  r.set_carry(true);
}
inline void DosOk(Regs& r) { r.set_carry(false); }

struct MachineOptions;
// The parts of DOS, each set up by BootDos.
void BootDosCritical();
void BootDosConsole();
void BootDosDrives(const MachineOptions& opts);
void BootDosFiles(const MachineOptions& opts);
void BootDosEntries();
void BootPrinter(const MachineOptions& opts);

// DOS error codes (AX after a call that set the carry flag).
inline constexpr uint16_t kDosInvalidFunction = 1;
inline constexpr uint16_t kDosFileNotFound = 2;
inline constexpr uint16_t kDosPathNotFound = 3;
inline constexpr uint16_t kDosTooManyFiles = 4;
inline constexpr uint16_t kDosAccessDenied = 5;
inline constexpr uint16_t kDosInvalidHandle = 6;
inline constexpr uint16_t kDosInvalidAccess = 12;
inline constexpr uint16_t kDosInvalidDrive = 15;
inline constexpr uint16_t kDosNoMoreFiles = 18;
inline constexpr uint16_t kDosFailOnInt24 = 83;

// ------------------------------------------------------- critical errors

// What the INT 24h routine told DOS (AL).
enum class CriticalAction : uint8_t { kIgnore = 0, kRetry = 1, kTerminate = 2, kFail = 3 };
// Bits of AH for INT 24h: the operation and what the routine may answer.
inline constexpr uint8_t kCritWrite = 0x01;
inline constexpr uint8_t kCritAreaDirectory = 0x04;
inline constexpr uint8_t kCritAreaData = 0x06;
inline constexpr uint8_t kCritFailOk = 0x08, kCritRetryOk = 0x10, kCritIgnoreOk = 0x20;
inline constexpr uint8_t kCritCharDevice = 0x80;
// Critical-error codes (DI).
inline constexpr uint8_t kCritNotReady = 0x02;
inline constexpr uint8_t kCritWriteFault = 0x0A;

// Calls INT 24h as DOS 3+ did: AH the flags above, AL the drive (0 = A:),
// DI the code, BP:SI the device header.  An answer that is not allowed is
// turned into one that is; terminate ends the program here.
CriticalAction CriticalError(uint8_t code, uint8_t ah, uint8_t al, FarPtr device);
// The exit code of a program ended from a critical error.
inline constexpr int kCriticalAbortExitCode = 2;

// ------------------------------------------------------- shared helpers

// The console: a character out through the video BIOS teletype service,
// a key in through the keyboard BIOS.
void ConsoleOut(uint8_t ch);
void ConsoleWrite(std::string_view text);
uint16_t ConsoleKey();

// A buffer of the program at seg:off, with count cut so that it stays in
// its segment and in memory.
uint8_t* DosBuffer(uint16_t seg, uint16_t off, uint16_t* count);
// A 0-terminated string of the program (at most max bytes).
std::string DosString(uint16_t seg, uint16_t off, size_t max = 128);
// The longest path DOS takes: its buffer is 128 bytes with the 0.
inline constexpr size_t kDosPathMax = 127;
// A path of the program at seg:off; empty when it does not end within
// kDosPathMax characters, so that a path too long is refused, never cut.
std::optional<std::string> DosPathString(uint16_t seg, uint16_t off);
// Reads from the console (handle 0): a line typed with echo, given out
// as it is asked for; returns the bytes stored.
uint16_t ConsoleRead(uint8_t* buffer, uint16_t count);
// Writes the header of a character-device driver at seg:0000 as DOS left
// it in memory: its 8-character device name at offset 0Ah is how programs
// find a driver whose interrupt vector points into that segment.
void WriteDeviceHeader(uint16_t seg, const char (&name)[9], uint16_t entry);

}  // namespace tazu::pc
