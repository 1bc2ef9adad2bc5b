// The virtual PC as the library sees it: memory, interrupt vectors and the
// one way to call an interrupt, I/O ports, the interrupt flag, and the safe
// points at which hardware events reach the program.  This is everything the
// library asks of the machine; nothing under lib/ includes anything else of
// the platform.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>

namespace tazu::pc {

static_assert(std::endian::native == std::endian::little,
              "the register and memory layout assume a little-endian host");

// ---------------------------------------------------------------- registers

// The register record of an interrupt call.  Byte halves alias the words as
// on the 8086 (al is the low byte of ax).
struct Regs {
  union { uint16_t ax; struct { uint8_t al, ah; }; };
  union { uint16_t bx; struct { uint8_t bl, bh; }; };
  union { uint16_t cx; struct { uint8_t cl, ch; }; };
  union { uint16_t dx; struct { uint8_t dl, dh; }; };
  uint16_t si = 0, di = 0, bp = 0, ds = 0, es = 0, flags = 0;

  Regs() : ax(0), bx(0), cx(0), dx(0) {}

  static constexpr uint16_t kCarry = 0x0001;
  static constexpr uint16_t kZero = 0x0040;
  static constexpr uint16_t kInterrupt = 0x0200;

  bool carry() const { return flags & kCarry; }
  bool zero() const { return flags & kZero; }
  void set_carry(bool on) { flags = on ? (flags | kCarry) : (flags & ~kCarry); }
  void set_zero(bool on) { flags = on ? (flags | kZero) : (flags & ~kZero); }
};

// ------------------------------------------------------------------- memory

// A real-mode address.
struct FarPtr {
  uint16_t off = 0;
  uint16_t seg = 0;
  constexpr bool operator==(const FarPtr&) const = default;
  constexpr uint32_t linear() const { return (uint32_t(seg) << 4) + off; }
  constexpr bool null() const { return seg == 0 && off == 0; }
};

// 1 MiB plus the high memory area reached with A20 on.
inline constexpr uint32_t kMemorySize = 0x100000 + 0x10000;

// The program's own data segment in the image, below the DOS arena: where
// the library keeps the buffers that it passes to DOS and the BIOS by
// address (a host pointer has no real-mode address).
inline constexpr uint16_t kProgramDataSeg = 0x0200;

// Host pointer to seg:off in the real-mode image (what MK_FP gave on the PC).
uint8_t* RealPtr(uint16_t seg, uint16_t off);
inline uint8_t* RealPtr(FarPtr p) { return RealPtr(p.seg, p.off); }
// Host pointer to a linear address (wraps at 1 MiB while A20 is off).
uint8_t* LinearPtr(uint32_t linear);

uint8_t Peek8(uint16_t seg, uint16_t off);
uint16_t Peek16(uint16_t seg, uint16_t off);
void Poke8(uint16_t seg, uint16_t off, uint8_t value);
void Poke16(uint16_t seg, uint16_t off, uint16_t value);

// The BIOS data area at 0040:0000.
inline constexpr uint16_t kBiosDataSeg = 0x0040;
inline uint8_t Bda8(uint16_t off) { return Peek8(kBiosDataSeg, off); }
inline uint16_t Bda16(uint16_t off) { return Peek16(kBiosDataSeg, off); }
inline void SetBda8(uint16_t off, uint8_t v) { Poke8(kBiosDataSeg, off, v); }
inline void SetBda16(uint16_t off, uint16_t v) { Poke16(kBiosDataSeg, off, v); }

// ------------------------------------------------------------------ vectors

using Routine = std::function<void(Regs&)>;

// The far pointer stored in the interrupt vector table for interrupt n.
FarPtr GetVector(uint8_t n);
void SetVector(uint8_t n, FarPtr routine);

// Gives a host routine a real-mode address so that it can be stored in a
// vector (or called far, as a driver entry point).  The byte at that address
// is not an IRET, as with any installed handler.
FarPtr RegisterRoutine(Routine routine);
// The same at a chosen address, for drivers whose segment must hold a
// header (a device name at a fixed offset).
FarPtr RegisterRoutineAt(FarPtr where, Routine routine);
void UnregisterRoutine(FarPtr where);

// Calls interrupt n through its vector: whatever routine the vector points
// at runs (a program's filter, the BIOS, a driver); a vector that points at
// an IRET, or at no routine, returns with the registers unchanged.  Entry is
// a safe point.
void Interrupt(uint8_t n, Regs& regs);
// A far call to a routine's address (a driver's entry point).
void CallFar(FarPtr routine, Regs& regs);
// True when the address holds a routine (not an IRET and not nothing).
bool IsRoutine(FarPtr where);

// -------------------------------------------------------------------- ports

uint8_t In(uint16_t port);  // a safe point
void Out(uint16_t port, uint8_t value);
// Word write: low byte to port, high byte to port + 1 (out dx, ax).
void OutW(uint16_t port, uint16_t value);

// The processor's interrupt flag (cli/sti).  Hardware events wait while it
// is clear.
void Cli();
void Sti();
bool InterruptsEnabled();
// pushf/cli ... popf in one object.
class InterruptsOff {
 public:
  InterruptsOff() : was_(InterruptsEnabled()) { Cli(); }
  ~InterruptsOff() { if (was_) Sti(); }
  InterruptsOff(const InterruptsOff&) = delete;
  InterruptsOff& operator=(const InterruptsOff&) = delete;
 private:
  bool was_;
};

// ------------------------------------------------------------- safe points

// Delivers due hardware events (timer tick, keys, mouse, Ctrl-Break).  Called
// on entry to every emulated service and port read, and by the library when
// it reads a variable that an interrupt routine maintains.
void SafePoint();
// A poll found nothing to do: sleep until the next event in real time, or
// move the virtual clock on to it.  Delivers what became due.
void Idle();

// What a poll of the program (a key check, a clock read, a mouse variable)
// found; `which` tells one poll from another (its variable, its service).
// Time passes only where the program does nothing but poll: a poll that
// finds nothing idles the machine when the same poll was made before with
// only empty polls since, that is once the program goes round a loop of
// polls.  A poll that finds nothing and is followed by work (a screen
// write, a port write, a service that is not a poll) costs no time.
void Polled(bool found_something, const void* which = nullptr);
// The program does work of its own between its polls (an idle routine of a
// key wait): until its next idle the machine wakes on every tick, as a PC
// would have run that work all along.
void KeepTicking();

// The timer tick counter at 0040:006C, read at a safe point (a busy loop
// that watches it sees it advance).
uint32_t TickCount();

// Ends the program from any depth (DOS function 4Ch, a critical error
// answered with "terminate"): unwinds to the program's entry, which runs the
// exit list and returns the code.  A program whose frames are not to be
// unwound (a C program's, started with PC_RunProgram) is ended where it is
// instead, through exit().
[[noreturn]] void Terminate(int exit_code);
// True while such a program runs: its end does not unwind.
bool EndsInPlace();
// The routine that runs the exit list when the program is ended in place,
// before anything else (RunWithExitList's, while its entry runs; null for
// none).
void SetExitListRoutine(void (*routine)());

// The status codes of the expanded-memory manager (AH after INT 67h).
namespace ems {
enum Status : uint8_t {
  kOk = 0x00,
  kSoftwareFault = 0x80,
  kBadHandle = 0x83,
  kBadFunction = 0x84,
  kNoHandles = 0x85,
  kSaveConflict = 0x86,
  kMoreThanTotal = 0x87,
  kMoreThanFree = 0x88,
  kZeroPages = 0x89,
  kBadLogicalPage = 0x8A,
  kBadPhysicalPage = 0x8B,
  kAlreadySaved = 0x8D,
  kNothingSaved = 0x8E,
  kBadSubfunction = 0x8F,
  kMovedOverlapping = 0x92,
  kPastHandleEnd = 0x93,
  kOffsetTooBig = 0x95,
  kRegionTooLong = 0x96,
  kExchangeOverlap = 0x97,
  kBadMemoryType = 0x98,
  kNameNotFound = 0xA0,
  kNameTaken = 0xA1,  // 5301h: another handle has it; 5401h: the name is empty
  kWrapsAtOneMeg = 0xA2,
  kBadMapArray = 0xA3,
};
}  // namespace ems

// The error codes of the extended-memory manager (BL after AX = 0).
namespace xms {
enum Error : uint8_t {
  kNotImplemented = 0x80,
  kA20Error = 0x82,
  kDriverError = 0x8E,
  kNoHma = 0x90,
  kHmaInUse = 0x91,
  kHmaNotAllocated = 0x93,
  kA20StillEnabled = 0x94,
  kNoMemory = 0xA0,
  kNoHandles = 0xA1,
  kBadHandle = 0xA2,
  kBadSourceHandle = 0xA3,
  kBadSourceOffset = 0xA4,
  kBadDestHandle = 0xA5,
  kBadDestOffset = 0xA6,
  kBadLength = 0xA7,
  kNotLocked = 0xAA,
  kLocked = 0xAB,
  kLockOverflow = 0xAC,
  kSmallerUmb = 0xB0,
  kNoUmb = 0xB1,
  kBadUmb = 0xB2,
};
}  // namespace xms

}  // namespace tazu::pc
