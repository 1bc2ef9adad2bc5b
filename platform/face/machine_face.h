// The machine as the host sees it: its options, the clock it counts in,
// the interface through which the host (a terminal, a window, a browser or
// the headless runner) gives it time and input, booting and shutting it
// down, the events the host queues, and how a program's end reaches the
// host.  With display.h, speaker_state.h and pc.h (safe points, the end
// of the program, the BIOS data area), all that platform/host/ asks of
// the machine; the devices' own parts are in platform/machine.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tazu::pc {

// ------------------------------------------------------------------ options

enum class Adapter : uint8_t { kMda, kCga, kEgaColor, kEgaMono, kMcga, kVgaColor, kVgaMono };

// Where the speaker goes: the audio device when there is one, nowhere, or
// a WAV file.
enum class SoundMode : uint8_t { kAuto, kNone, kWav };

// Who has the high memory area: nobody yet, DOS (DOS=HIGH), or there is none.
enum class Hma : uint8_t { kFree, kDos, kNone };

struct MachineOptions {
  Adapter adapter = Adapter::kVgaColor;
  bool enhanced_keyboard = true;
  // A mouse and its driver (INT 33h); without, the vector points at an IRET.
  bool mouse = true;
  // Local date and time at boot, as seconds since the epoch; empty = now.
  std::optional<int64_t> clock_start;
  // Host directories behind the DOS drives, by letter.  C: is the current
  // directory unless given; A: is a floppy drive whose diskette is the
  // directory, with none when it is empty (B: is A:'s second letter).
  std::map<char, std::string> drives;
  // Volume labels, by drive letter.
  std::map<char, std::string> labels;
  // The printer's spool file, appended to; empty = the printer is off line.
  std::string printer = "tazu-printer.txt";
  SoundMode sound = SoundMode::kAuto;
  std::string sound_file;  // the WAV file of SoundMode::kWav
  // Expanded memory in KB behind an EMM; empty = no EMM.
  std::optional<uint32_t> ems_kb = 2048;
  uint8_t ems_version = 0x40;   // BCD, 32h or 40h
  uint16_t ems_frame = 0xE000;  // page-frame segment
  // Extended memory in KB behind an XMS manager; empty = no manager.
  std::optional<uint32_t> xms_kb = 15360;
  uint16_t xms_version = 0x0300;  // 0200h or 0300h, as function 00h reports it
  Hma hma = Hma::kDos;
  uint32_t umb_kb = 96;         // upper memory the XMS manager offers, 0 = none
};

// Parses one "--name=value" machine option into opts.  Returns an empty
// string when it was taken, otherwise a message for the user.
std::string ParseMachineOption(std::string_view arg, MachineOptions& opts);
// Help lines for the machine options, one per option.
std::vector<std::string> MachineOptionHelp();

const MachineOptions& Options();

// --------------------------------------------------------------- the clock

// The timer's input clock: 1,193,182 Hz.  All machine time is counted in
// these units; the 18.2 Hz tick is one per 65,536.
inline constexpr uint64_t kPitHz = 1193182;
inline constexpr uint64_t kPitPerTick = 65536;
inline constexpr uint64_t PitFromHundredths(uint64_t h) { return h * kPitHz / 100; }
inline constexpr uint64_t HundredthsFromPit(uint64_t p) { return p * 100 / kPitHz; }

// Machine time of the next timer tick, in timer input clocks.
uint64_t NextTickAt();

// --------------------------------------------------------------------- host

// What the machine needs from where it runs.  The terminal front end runs
// on the host's monotonic clock; the headless one on a virtual clock that
// moves only in Wait.
class Host {
 public:
  virtual ~Host() = default;
  // Machine time since boot, in timer input clocks.
  virtual uint64_t Now() = 0;
  // A chance to pass on input that has arrived (QueueKey ...).  Called at
  // every safe point, so it must be cheap when nothing happened.
  virtual void Poll() = 0;
  // Nothing to do until `deadline`: return then, or earlier when input
  // arrives.  A virtual host moves its clock forward here.
  virtual void Wait(uint64_t deadline) = 0;
  // While no one sees the timer, Wait may sleep past the ticks, which are
  // counted on waking; otherwise each tick ends a wait.
  virtual bool Tickless() const { return false; }
  // The local wall time the machine's clock starts from when no --clock
  // is given, in seconds since the epoch.
  virtual int64_t WallClock() = 0;
};

// Starts a fresh machine: memory, vectors, BIOS data, devices, as after
// power-on and DOS start-up.  The host stays in use until Shutdown.
void Boot(const MachineOptions& opts, Host* host);
void Shutdown();
bool Booted();

// ---------------------------------------------------------------- keyboard

// One keystroke as the keyboard BIOS stores it (scan code high, character
// low), delivered through IRQ 1 at the next safe point.
void QueueKey(uint16_t word);
// Ctrl-Break: the BIOS empties the buffer, stores 0000h, sets the break bit
// of 0040:0071 and calls INT 1Bh.
void QueueCtrlBreak();
// New shift and toggle state: bytes 0040:0017, 0040:0018 and the right
// Ctrl/Alt bits (2 and 3) of 0040:0096.
void QueueShiftState(uint8_t flags17, uint8_t flags18, uint8_t flags96);
// Hardware keyboard events not yet delivered.
size_t PendingKeyboardEvents();
// How often the program has asked the BIOS for the shift flags (INT 16h
// 02h, 12h): a front end holds a new shift state until the one before it
// could be seen.
uint32_t ShiftFlagsReads();

// ------------------------------------------------------------------- mouse

inline constexpr uint8_t kMouseLeft = 0x01, kMouseRight = 0x02, kMouseMiddle = 0x04;
// Where the pointing device is, in text cells of the screen shown, and the
// buttons held (kMouse...), delivered to the mouse driver through IRQ 12
// at the next safe point.  Dropped when the machine has no mouse.
void QueueMouse(int col, int row, uint8_t buttons);
// Mouse events not yet delivered.
size_t PendingMouseEvents();

// ------------------------------------------------------- the program's end

// The program ended (DOS 4Ch, Terminate).
struct ProgramEnd {
  int exit_code;
};

// How Terminate ends a program whose frames are not unwound: `end`, which
// never returns (null, the default: ProgramEnd is thrown).
void SetEndInPlace(void (*end)(int exit_code));
// Runs the exit list's routine, if one is set, once: it is cleared first,
// so that an end while the list runs does not run it again.
void RunExitListRoutine();

}  // namespace tazu::pc
