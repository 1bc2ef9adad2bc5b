// The machine's own parts, for its devices: the pace of the program's
// work, the interrupt controller, the port devices, the fixed memory map
// and the boot steps of each device.  What the host sees of the machine
// (options, the Host interface, boot, queued events) is machine_face.h,
// included here; platform/host/ includes that face only, and the library
// neither.
#pragma once

#include <cstdint>

#include "machine_face.h"
#include "pc.h"

namespace tazu::pc {

// The pace (Polled): the program did work of its own, so an empty poll
// after it starts a new round.  Port writes and services report it.
void Worked();
// Around a service the program calls (INT n): one in which no poll was
// made is work, but for the video and mouse services, whose work shows on
// the screen (a cursor hidden and shown again, a box drawn over itself, is
// none).
void EnterService(uint8_t vector);
void LeaveService();

// The host the machine was booted on, and its time.
Host& CurrentHost();
uint64_t Now();

// ---------------------------------------------------- interrupt controller

// Hardware interrupt sources, in priority order (lower line = higher
// priority), as the two cascaded 8259s had them.
struct IrqSource {
  uint8_t line;      // IRQ number
  uint8_t vector;    // interrupt it raises
  bool (*pending)(); // a request is waiting
};
void AddIrqSource(IrqSource source);
// End of interrupt for the highest-priority line in service (out 20h, 20h).
void EndOfInterrupt();
bool IrqInService(uint8_t line);

// ----------------------------------------------------------- port devices

using PortReader = uint8_t (*)(uint16_t port);
using PortWriter = void (*)(uint16_t port, uint8_t value);
// A device answers a range of ports.  Unclaimed ports read 0xFF.
void ClaimPorts(uint16_t first, uint16_t last, PortReader reader, PortWriter writer);

// ------------------------------------------------------ memory map (fixed)

inline constexpr uint16_t kDosSeg = 0x0070;          // DOS kernel entry points
inline constexpr uint16_t kMouseDriverSeg = 0x00C0;  // the mouse driver, resident below the program
inline constexpr uint16_t kProgramThunkSeg = 0x0100; // program routines given addresses
inline constexpr uint16_t kXmsDriverSeg = 0x0C00;    // extended-memory manager's header and entry
inline constexpr uint16_t kEmmDriverSeg = 0x0D00;    // expanded-memory manager's header and INT 67h
inline constexpr uint16_t kDosArenaSeg = 0x1000;     // first paragraph DOS may allocate
inline constexpr uint16_t kConventionalTop = 0xA000; // 640 KB
inline constexpr uint16_t kVideoBiosSeg = 0xC000;
inline constexpr uint16_t kUpperMemorySeg = 0xC800;  // free upper memory: UMBs, the EMS page frame
inline constexpr uint16_t kUpperMemoryTop = 0xF000;
inline constexpr uint16_t kBiosSeg = 0xF000;
inline constexpr FarPtr kIretAddress{0xFF53, kBiosSeg};

// Boot-time set-up of each device (called by Boot, in this order).
void BootMemory();
void BootVectors();
void BootInterruptController();
void BootPorts();
void BootClock(const MachineOptions& opts);
void BootSpeaker();
void BootVideo(const MachineOptions& opts);
void BootKeyboard(const MachineOptions& opts);
void BootDos(const MachineOptions& opts);
void BootEms(const MachineOptions& opts);
void BootXms(const MachineOptions& opts);
void BootCtrlBreak();
void BootMouse(const MachineOptions& opts);

}  // namespace tazu::pc
