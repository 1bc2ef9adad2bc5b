// The memory report: each value is written over the "0" the text leaves
// at column 50 of its row, so a manager that is not there keeps its zero.
#include "demo/others/ems_xms.h"

#include <cstring>

#include "demo/pacing.h"
#include "pc.h"
#include "tazu.h"

namespace {

constexpr const char* kReport =
    " TAZU gives your programs access to Extended\n"
    " and Expanded memory. TAZU functions report\n"
    " the following memory in your system:\n"
    "\n"
    "      Total Conventional Memory:\n"
    "  Available Conventional Memory:\n"
    "\n"
    "Expanded Memory Manager Version:\n"
    "      Available Expanded Memory: 0\n"
    "\n"
    "Extended Memory Manager Version:\n"
    "      Available Extended Memory: 0\n"
    "               High Memory Area: 0\n"
    "            Upper Memory Blocks: 0";

constexpr int16_t kXmsError = 1000, kEmsError = 1001;
constexpr ErrorEntry kErrors[] = {
    {kXmsError, "Error reported by XMS manager"},
    {kEmsError, "Error reported by EMS manager"},
    {0, nullptr},
};

constexpr int16_t kValueCol = 50;
enum Row : int16_t {
  kTotalConventional = 8, kFreeConventional = 9, kEmsVersion = 11, kFreeEms = 12,
  kXmsVersion = 14, kFreeXms = 15, kHma = 16, kUmb = 17,
};

int16_t g_color;

void Value(int16_t row, const char* text) { WriteScreen(g_color, row, kValueCol, text); }

// A number with its thousands separators and " KB".
void Kilobytes(int16_t row, int32_t kb) {
  char buffer[24];
  Bin2Ascii(kb, buffer);
  std::strcat(buffer, " KB");
  Value(row, buffer);
}

// Two version parts as digits; a part above 9 shows as the character after '9'.
void Version(int16_t row, int major, int minor) {
  char text[4] = {char('0' + major), '.', char('0' + minor), 0};
  Value(row, text);
}

}  // namespace

void EmsXmsDemo() {
  bool colour = Video() == 0xB800;
  g_color = colour ? 0x1B : 0x70;
  FillBlock(colour ? 0x02 : 0x07, 0, 0, 24, 79, 0xB1);
  GSSBox(g_color, 5, 3, 15, 20, 62, 1, 0, 1);
  WriteScreen(g_color, 4, 17, kReport);
  InitUserError(kErrors);

  Kilobytes(kTotalConventional, tazu::pc::Bda16(0x13));  // the BIOS's memory size
  Kilobytes(kFreeConventional, uint16_t(GetFreeMem() / 1000));

  if (EMS_Init() != 0) {
    Value(kEmsVersion, "NONE");
  } else {
    uint16_t version = 0, pages = 0;
    EMS_Version(&version);
    Version(kEmsVersion, version >> 4 & 0x0F, version & 0x0F);
    EMS_AvailableLogPages(&pages);
    Kilobytes(kFreeEms, uint16_t(pages * 16));
  }

  if (XMS_Init() != 1) {
    Value(kXmsVersion, "NONE");
  } else {
    uint16_t version = 0, largest = 0, total = 0;
    XMS_GetVersion(&version);
    Version(kXmsVersion, version >> 8, version & 0xFF);
    if (XMS_QueryFreeExtended(&largest, &total) == 1) {
      Kilobytes(kFreeXms, total);
    } else {
      ErrorBox(kXmsError);
    }
    if (XMS_RequestHMA() == 1) {
      Value(kHma, "64 KB");
      XMS_ReleaseHMA();
    }
    // No manager grants a whole megabyte of upper memory: the answer is
    // the size of the largest block there is, which the line reports.
    uint8_t* block = nullptr;
    uint16_t paras = 0;
    int16_t result = XMS_RequestUMB(0xFFFF, &block, &paras);
    if (result == 1) {
      XMS_ReleaseUMB(block);
      Kilobytes(kUmb, 1024);
    } else if (result == 0xB0) {
      Kilobytes(kUmb, paras / 64);
    }
  }

  DemoContinue(g_color, 19, 37, 1);
}
