// The video BIOS (INT 10h) and the display hardware it programs: the CRT
// controller's cursor and start-address registers, the status port, and the
// BIOS data area's video bytes, for each adapter the machine can have.
#include <algorithm>
#include <cstring>

#include "machine.h"
#include "memory.h"
#include "video_bios.h"

namespace tazu::pc {
namespace {

constexpr uint8_t kFont8x8 = 1, kFont8x14 = 2, kFont8x16 = 4;

//                     name     mono   1Ah   code  12h   scan  fonts                          mode KB
constexpr AdapterTraits kTraits[] = {
    /* kMda      */ {"mda",      true,  false, 0x01, false, 350, 0,                              7, 4},
    /* kCga      */ {"cga",      false, false, 0x02, false, 200, 0,                              3, 16},
    /* kEgaColor */ {"ega",      false, false, 0x04, true,  350, kFont8x8 | kFont8x14,           3, 32},
    /* kEgaMono  */ {"ega-mono", true,  false, 0x05, true,  350, kFont8x8 | kFont8x14,           7, 32},
    /* kMcga     */ {"mcga",     false, true,  0x0C, false, 400, kFont8x16,                      3, 32},
    /* kVgaColor */ {"vga",      false, true,  0x08, true,  400, kFont8x8 | kFont8x14 | kFont8x16, 3, 32},
    /* kVgaMono  */ {"vga-mono", true,  true,  0x07, true,  400, kFont8x8 | kFont8x14 | kFont8x16, 7, 32},
};

// BIOS data area, segment 40h.
constexpr uint16_t kEquipment = 0x10;
constexpr uint16_t kMode = 0x49, kColumns = 0x4A, kPageSize = 0x4C, kPageStart = 0x4E;
constexpr uint16_t kCursorPos = 0x50, kCursorType = 0x60, kActivePage = 0x62, kCrtcPort = 0x63;
constexpr uint16_t kModeControl = 0x65, kRowsMinus1 = 0x84, kCharHeight = 0x85, kVideoControl = 0x87;
constexpr uint16_t kSwitches = 0x88;

uint8_t g_crtc[32];
uint8_t g_crtc_index = 0;
uint32_t g_status_reads = 0;
bool g_blink = true;
bool g_alt_print_screen = false;

Adapter CurrentAdapter() { return Options().adapter; }
bool IsEgaClass() { return CurrentTraits().ega_info; }
bool KeepsRows() { return IsEgaClass() || CurrentTraits().display_combination; }

uint16_t ModeSegment(uint8_t mode) { return mode == 7 ? 0xB000 : 0xB800; }
uint16_t ModeColumns(uint8_t mode) { return mode <= 1 ? 40 : 80; }
uint16_t PageBytes(uint16_t columns) { return columns == 80 ? 4096 : 2048; }
uint8_t PageCount(uint8_t mode) {
  return uint8_t(std::min<uint32_t>(8, CurrentTraits().memory_kb * 1024u / PageBytes(ModeColumns(mode))));
}

uint8_t CharHeight() { return KeepsRows() ? Bda8(kCharHeight) : (CurrentAdapter() == Adapter::kMda ? 14 : 8); }
uint16_t ScreenRows() { return KeepsRows() ? uint16_t(Bda8(kRowsMinus1) + 1) : 25; }

// Which text modes the adapter can show.  A monochrome-only card answers a
// colour mode with mode 7, as the BIOS did when the equipment word says
// monochrome; a colour-only card ignores mode 7.
int AcceptMode(uint8_t mode) {
  bool text = mode <= 3 || mode == 7;
  if (!text) return -1;
  switch (CurrentAdapter()) {
    case Adapter::kMda:
    case Adapter::kEgaMono:
      return 7;
    case Adapter::kCga:
    case Adapter::kEgaColor:
    case Adapter::kMcga:
      return mode == 7 ? -1 : mode;
    case Adapter::kVgaColor:
    case Adapter::kVgaMono:
      return mode;
  }
  return -1;
}

// The cursor-shape registers for a BIOS shape word.  EGA and VGA scale a
// CGA-style shape (lines 0-7) to the font unless emulation is switched off;
// the MCGA, built to run CGA programs on its 16-line cells, always does.
void ProgramCursorShape(uint16_t shape) {
  uint8_t start = uint8_t(shape >> 8), end = uint8_t(shape);
  uint8_t height = CharHeight();
  bool emulate = height > 8 && (CurrentAdapter() == Adapter::kMcga || (IsEgaClass() && !(Bda8(kVideoControl) & 1)));
  if (emulate && !(start & 0x20) && start <= 7 && end <= 7) {
    start = uint8_t(start * height / 8);
    end = uint8_t((end + 1) * height / 8 - 1);
  }
  g_crtc[0x0A] = start;
  g_crtc[0x0B] = end;
}

void ProgramCursorLocation() {
  uint8_t page = Bda8(kActivePage);
  uint16_t pos = Bda16(uint16_t(kCursorPos + page * 2));
  uint16_t cell = uint16_t(Bda16(kPageStart) / 2 + (pos >> 8) * Bda16(kColumns) + (pos & 0xFF));
  g_crtc[0x0E] = uint8_t(cell >> 8);
  g_crtc[0x0F] = uint8_t(cell);
}

void ProgramStartAddress() {
  uint16_t start = uint16_t(Bda16(kPageStart) / 2);
  g_crtc[0x0C] = uint8_t(start >> 8);
  g_crtc[0x0D] = uint8_t(start);
}

void SetRowsForFont(uint8_t height) {
  uint16_t rows = uint16_t(CurrentTraits().scan_lines / height);
  SetBda8(kRowsMinus1, uint8_t(rows - 1));
  SetBda16(kCharHeight, height);
  g_crtc[0x09] = uint8_t(height - 1);
  uint16_t bytes = uint16_t(rows * Bda16(kColumns) * 2);
  SetBda16(kPageSize, uint16_t((bytes + 255) & ~255));
}

uint8_t DefaultFont(uint8_t mode) {
  if (CurrentAdapter() == Adapter::kMda || CurrentAdapter() == Adapter::kCga) return mode == 7 ? 14 : 8;
  return uint8_t(CurrentTraits().scan_lines == 350 ? 14 : 16);
}

void SetMode(uint8_t requested) {
  bool keep_memory = IsEgaClass() && (requested & 0x80);
  int mode = AcceptMode(requested & 0x7F);
  if (mode < 0) return;
  uint16_t cols = ModeColumns(uint8_t(mode));
  SetBda8(kMode, uint8_t(mode));
  SetBda16(kColumns, cols);
  SetBda16(kPageSize, PageBytes(cols));
  SetBda16(kPageStart, 0);
  for (int p = 0; p < 8; ++p) SetBda16(uint16_t(kCursorPos + p * 2), 0);
  SetBda8(kActivePage, 0);
  SetBda16(kCrtcPort, mode == 7 ? 0x3B4 : 0x3D4);
  SetBda8(kModeControl, mode == 7 ? 0x29 : (cols == 80 ? 0x29 : 0x28));
  if (KeepsRows()) {
    SetBda16(kCharHeight, DefaultFont(uint8_t(mode)));
    SetRowsForFont(DefaultFont(uint8_t(mode)));
    SetBda16(kPageSize, PageBytes(cols));
  }
  uint16_t shape = mode == 7 ? 0x0B0C : 0x0607;
  SetBda16(kCursorType, shape);
  std::memset(g_crtc, 0, sizeof g_crtc);
  g_crtc[0x09] = uint8_t(CharHeight() - 1);
  ProgramCursorShape(shape);
  ProgramStartAddress();
  ProgramCursorLocation();
  g_blink = true;
  if (!keep_memory) {
    uint16_t seg = ModeSegment(uint8_t(mode));
    uint32_t bytes = CurrentTraits().memory_kb * 1024u;
    for (uint32_t off = 0; off < bytes; off += 2) Poke16(seg, uint16_t(off), 0x0720);
  }
}

uint16_t CellOffset(uint8_t page, uint8_t row, uint8_t col) {
  return uint16_t(page * Bda16(kPageSize) + (row * Bda16(kColumns) + col) * 2);
}

void ScrollWindow(bool up, uint8_t lines, uint8_t attr, uint8_t r1, uint8_t c1, uint8_t r2, uint8_t c2) {
  uint16_t cols = Bda16(kColumns);
  uint16_t rows = ScreenRows();
  if (c2 >= cols) c2 = uint8_t(cols - 1);
  if (r2 >= rows) r2 = uint8_t(rows - 1);
  if (r1 > r2 || c1 > c2) return;
  int height = r2 - r1 + 1;
  if (lines == 0 || lines > height) lines = uint8_t(height);
  uint16_t seg = ModeSegment(Bda8(kMode));
  uint8_t page = Bda8(kActivePage);
  for (int i = 0; i < height; ++i) {
    int dst = up ? r1 + i : r2 - i;
    int src = up ? dst + lines : dst - lines;
    bool from_screen = up ? src <= r2 : src >= r1;
    for (int c = c1; c <= c2; ++c) {
      uint16_t cell = from_screen ? Peek16(seg, CellOffset(page, uint8_t(src), uint8_t(c)))
                                  : uint16_t(attr << 8 | ' ');
      Poke16(seg, CellOffset(page, uint8_t(dst), uint8_t(c)), cell);
    }
  }
}

// A page's cursor position in the BIOS data area: row in the high byte.
uint16_t CursorWord(uint8_t page) { return Bda16(uint16_t(kCursorPos + (page & 7) * 2)); }

void SetCursorPos(uint8_t page, uint8_t row, uint8_t col) {
  SetBda16(uint16_t(kCursorPos + (page & 7) * 2), uint16_t(row << 8 | col));
  if (page == Bda8(kActivePage)) ProgramCursorLocation();
}

// Teletype output of one character on a page, as services 0Eh and 13h do.
void Teletype(uint8_t page, uint8_t ch, int attr) {
  uint16_t seg = ModeSegment(Bda8(kMode));
  uint16_t pos = CursorWord(page);
  int row = pos >> 8, col = pos & 0xFF;
  int cols = Bda16(kColumns), rows = ScreenRows();
  switch (ch) {
    case 0x07:
      return;  // bell: the speaker is not rung by the BIOS here
    case 0x08:
      if (col > 0) --col;
      break;
    case 0x0A:
      ++row;
      break;
    case 0x0D:
      col = 0;
      break;
    default: {
      uint16_t off = CellOffset(page, uint8_t(row), uint8_t(col));
      Poke8(seg, off, ch);
      if (attr >= 0) Poke8(seg, uint16_t(off + 1), uint8_t(attr));
      if (++col >= cols) {
        col = 0;
        ++row;
      }
    }
  }
  if (row >= rows) {
    uint8_t fill = Peek8(seg, uint16_t(CellOffset(page, uint8_t(rows - 1), uint8_t(col)) + 1));
    ScrollWindow(true, 1, fill, 0, 0, uint8_t(rows - 1), uint8_t(cols - 1));
    row = rows - 1;
  }
  SetCursorPos(page, uint8_t(row), uint8_t(col));
}

// ------------------------------------------------------- the functions

void SetModeFn(Regs& r) { SetMode(r.al); }

void SetCursorTypeFn(Regs& r) {
  SetBda16(kCursorType, r.cx);
  ProgramCursorShape(r.cx);
}

void SetCursorPosFn(Regs& r) { SetCursorPos(r.bh, r.dh, r.dl); }

void GetCursorFn(Regs& r) {
  uint16_t pos = CursorWord(r.bh);
  r.dh = uint8_t(pos >> 8);
  r.dl = uint8_t(pos);
  r.cx = Bda16(kCursorType);
}

void SelectPageFn(Regs& r) {
  if (r.al >= PageCount(Bda8(kMode))) return;
  SetBda8(kActivePage, r.al);
  SetBda16(kPageStart, uint16_t(r.al * Bda16(kPageSize)));
  ProgramStartAddress();
  ProgramCursorLocation();
}

void ScrollUpFn(Regs& r) { ScrollWindow(true, r.al, r.bh, r.ch, r.cl, r.dh, r.dl); }
void ScrollDownFn(Regs& r) { ScrollWindow(false, r.al, r.bh, r.ch, r.cl, r.dh, r.dl); }

void ReadCellFn(Regs& r) {
  uint16_t pos = CursorWord(r.bh);
  r.ax = Peek16(ModeSegment(Bda8(kMode)), CellOffset(r.bh, uint8_t(pos >> 8), uint8_t(pos)));
}

// CX copies of AL from the cursor on, with the attribute BL or keeping
// the cells' own; the cursor stays.
void WriteCells(const Regs& r, bool with_attribute) {
  uint16_t pos = CursorWord(r.bh);
  uint16_t off = CellOffset(r.bh, uint8_t(pos >> 8), uint8_t(pos));
  uint16_t seg = ModeSegment(Bda8(kMode));
  for (uint16_t i = 0; i < r.cx; ++i, off = uint16_t(off + 2)) {
    Poke8(seg, off, r.al);
    if (with_attribute) Poke8(seg, uint16_t(off + 1), r.bl);
  }
}
void WriteCharAttrFn(Regs& r) { WriteCells(r, true); }
void WriteCharFn(Regs& r) { WriteCells(r, false); }

void TeletypeFn(Regs& r) { Teletype(IsEgaClass() ? r.bh : Bda8(kActivePage), r.al, -1); }

void GetModeFn(Regs& r) {
  r.al = Bda8(kMode);
  r.ah = uint8_t(Bda16(kColumns));
  r.bh = Bda8(kActivePage);
}

void PaletteFn(Regs& r) {
  if (r.al == 0x03 && (IsEgaClass() || CurrentTraits().display_combination)) g_blink = r.bl != 0;
}

// The ROM fonts that function 11h loads, by AL without its recalculation
// bit (10h): the font's height and the trait bit of the cards that have it.
struct RomFont {
  uint8_t al, height, need;
};
constexpr RomFont kRomFonts[] = {
    {0x01, 14, kFont8x14},
    {0x02, 8, kFont8x8},
    {0x04, 16, kFont8x16},
};

void FontFn(Regs& r) {
  if (r.al == 0x30) {  // font information
    if (KeepsRows()) {
      r.cx = CharHeight();
      r.dl = uint8_t(ScreenRows() - 1);
      r.es = kVideoBiosSeg;
      r.bp = 0x1000;
    }
    return;
  }
  for (const RomFont& font : kRomFonts) {
    if (font.al != (r.al & ~0x10)) continue;
    if (!(CurrentTraits().fonts & font.need) || r.bl != 0) return;
    if (r.al & 0x10) {  // with recalculation: rows follow the font height
      SetRowsForFont(font.height);
      ProgramCursorShape(Bda16(kCursorType));
    }
    return;
  }
}

void EgaInfoFn(Regs& r) {
  if (!IsEgaClass()) return;  // no EGA BIOS: registers come back unchanged
  if (r.bl == 0x10) {
    r.bh = CurrentTraits().monochrome ? 1 : 0;
    r.bl = 3;  // 256 KB
    r.ch = 0;
    r.cl = CurrentTraits().monochrome ? 0x0B : 0x09;
  } else if (r.bl == 0x20) {
    g_alt_print_screen = true;
  }
}

void WriteStringFn(Regs& r) {
  uint8_t page = r.bh;
  uint16_t saved = CursorWord(page);
  SetCursorPos(page, r.dh, r.dl);
  uint16_t src = r.bp;
  for (uint16_t i = 0; i < r.cx; ++i) {
    uint8_t ch = Peek8(r.es, src++);
    int attr = r.bl;
    if (r.al & 2) attr = Peek8(r.es, src++);
    Teletype(page, ch, ch == 7 || ch == 8 || ch == 10 || ch == 13 ? -1 : attr);
  }
  if (!(r.al & 1)) SetCursorPos(page, uint8_t(saved >> 8), uint8_t(saved));
}

void DisplayCombinationFn(Regs& r) {
  if (!CurrentTraits().display_combination) return;
  if (r.al == 0x00) {
    r.bl = CurrentTraits().combination_code;
    r.bh = 0;
  }
  r.al = 0x1A;
}

using Function = void (*)(Regs&);
struct FunctionEntry {
  uint8_t ah;
  Function fn;
};
constexpr FunctionEntry kFunctions[] = {
    {0x00, SetModeFn},
    {0x01, SetCursorTypeFn},
    {0x02, SetCursorPosFn},
    {0x03, GetCursorFn},
    {0x05, SelectPageFn},
    {0x06, ScrollUpFn},
    {0x07, ScrollDownFn},
    {0x08, ReadCellFn},
    {0x09, WriteCharAttrFn},
    {0x0A, WriteCharFn},
    {0x0E, TeletypeFn},
    {0x0F, GetModeFn},
    {0x10, PaletteFn},
    {0x11, FontFn},
    {0x12, EgaInfoFn},
    {0x13, WriteStringFn},
    {0x1A, DisplayCombinationFn},
};

// A function the BIOS does not have returns the registers unchanged.
void VideoService(Regs& r) {
  for (const FunctionEntry& f : kFunctions) {
    if (f.ah == r.ah) {
      f.fn(r);
      return;
    }
  }
}

// CRT controller index/data at 3B4h/3B5h and 3D4h/3D5h, status at 3BAh/3DAh.
uint8_t ReadVideoPort(uint16_t port) {
  switch (port & 0xF) {
    case 0x5:
      return g_crtc[g_crtc_index & 31];
    case 0xA: {
      if (port == 0x3DA && CurrentAdapter() == Adapter::kMda) return 0xFF;  // no colour card
      // Bit 0 (display disabled: a retrace) alternates with every read,
      // bit 3 (vertical retrace) once in sixteen reads.
      ++g_status_reads;
      uint8_t v = (g_status_reads & 1) ? 0x01 : 0x00;
      if ((g_status_reads & 15) == 0) v |= 0x09;
      return v;
    }
    default:
      return 0xFF;
  }
}

void WriteVideoPort(uint16_t port, uint8_t value) {
  switch (port & 0xF) {
    case 0x4: g_crtc_index = value; break;
    case 0x5: g_crtc[g_crtc_index & 31] = value; break;
    default: break;
  }
}

}  // namespace

const AdapterTraits& Traits(Adapter a) { return kTraits[static_cast<int>(a)]; }
const AdapterTraits& CurrentTraits() { return Traits(CurrentAdapter()); }

void BootVideo(const MachineOptions&) {
  std::memset(g_crtc, 0, sizeof g_crtc);
  g_crtc_index = 0;
  g_status_reads = 0;
  g_alt_print_screen = false;
  const AdapterTraits& t = CurrentTraits();
  // Equipment word bits 4-5: 11 monochrome, 10 colour 80 columns.
  uint16_t equipment = uint16_t((Bda16(kEquipment) & ~0x30) | (t.default_mode == 7 ? 0x30 : 0x20));
  SetBda16(kEquipment, equipment);
  SetBda8(kVideoControl, IsEgaClass() ? 0x60 : 0);
  SetBda8(kSwitches, IsEgaClass() ? (t.monochrome ? 0x0B : 0x09) : 0);
  FarPtr entry = IsEgaClass() ? FarPtr{0x0100, kVideoBiosSeg} : FarPtr{0xF065, kBiosSeg};
  SetVector(0x10, RegisterRoutineAt(entry, VideoService));
  ClaimPorts(0x3B4, 0x3BA, ReadVideoPort, WriteVideoPort);
  ClaimPorts(0x3D4, 0x3DA, ReadVideoPort, WriteVideoPort);
  SetMode(t.default_mode);
}

Display CurrentDisplay() {
  Display d{};
  uint8_t mode = Bda8(kMode);
  d.mode = mode;
  d.columns = Bda16(kColumns);
  d.rows = ScreenRows();
  uint16_t start = uint16_t(g_crtc[0x0C] << 8 | g_crtc[0x0D]);
  d.cells = RealPtr(ModeSegment(mode), uint16_t(start * 2));
  d.monochrome = CurrentTraits().monochrome;
  d.mda_attributes = mode == 7;
  d.blink = g_blink;
  uint16_t location = uint16_t((g_crtc[0x0E] << 8 | g_crtc[0x0F]) - start);
  d.cursor_row = d.columns ? location / d.columns : 0;
  d.cursor_col = d.columns ? location % d.columns : 0;
  uint8_t cstart = g_crtc[0x0A], cend = g_crtc[0x0B] & 0x1F;
  uint8_t height = CharHeight();
  d.char_height = height;
  Adapter a = CurrentAdapter();
  d.char_width = a == Adapter::kMda || a == Adapter::kVgaColor || a == Adapter::kVgaMono ? 9 : 8;
  d.cursor_start = cstart & 0x1F;
  d.cursor_end = cend;
  if ((cstart & 0x60) == 0x20 || d.cursor_row >= d.rows) {
    d.cursor = CursorKind::kHidden;
  } else {
    cstart &= 0x1F;
    if (cstart > cend) {
      // The EGA wraps such a cursor to the bottom of the cell; the others show none.
      d.cursor = IsEgaClass() && CurrentTraits().scan_lines == 350 ? CursorKind::kUnderline : CursorKind::kHidden;
    } else if (cstart >= height) {
      d.cursor = CursorKind::kHidden;
    } else {
      d.cursor = (cend - cstart + 1) * 2 >= height ? CursorKind::kBlock : CursorKind::kUnderline;
    }
  }
  return d;
}

}  // namespace tazu::pc
