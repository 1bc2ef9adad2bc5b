// The critical-error box: what went wrong, and RETRY or CANCEL.  It runs
// inside a DOS call, so it reads the keyboard through the BIOS and writes
// straight to the screen, never through DOS.
#include "boxes/box_parts.h"
#include "boxes/traps.h"
#include "tazu/boxes.h"
#include "tazu/dialog.h"
#include "tazu/keyboard.h"
#include "tazu/video.h"
#include "tazukeys.h"
#include "video/box_area.h"

const char* I24RetryText = "\xF0 RETRY \xF0";
const char* I24CancelText = "\xF0 CANCEL \xF0";
uint8_t I24RetryCol = 6;
uint8_t I24CancelCol = 21;
uint16_t I24RetryKey = 0x1300;   // the scan code of R
uint16_t I24CancelKey = 0x2E00;  // the scan code of C
int16_t I24Color = 0x0F;
int16_t I24HiColor = 0x70;
int16_t I24Shadow = 0;
const uint16_t I24ExitKeys[4] = {K_ENTER, K_PAD_ENTER, K_ESC, 0};

namespace {

constexpr int kPrinterMessage = 9, kDefaultMessage = 10;

//                                    code  message
constexpr I24Message kMessages[] = {
    /* 0 */ {0, "Write-protected diskette!"},
    /* 1 */ {2, "Drive not ready!"},
    /* 2 */ {4, "CRC Data error"},
    /* 3 */ {6, "Seek error"},
    /* 4 */ {8, "Sector not found"},
    /* 5 */ {9, "Printer out of paper!"},
    /* 6 */ {10, "Write fault"},
    /* 7 */ {11, "Read fault"},
    /* 8 */ {12, "General failure"},
    /* 9 */ {0, "Printer not ready!"},
    /* 10 */ {0, "Unknown Critical Error"},
    /* 11 */ {0, nullptr},
};

constexpr int16_t kTop = 8, kBottom = 16;
constexpr int16_t kWidth = 38;

// Rows 8-17 and one column more than the box, for the shadow.
uint8_t g_save[(kBottom - kTop + 2) * (kWidth + 1) * 2];

// AH bits of INT 24h: what DOS allows, and a device that is not a disk.
constexpr uint16_t kFailOk = 0x0800, kRetryOk = 0x1000, kIgnoreOk = 0x2000, kCharDevice = 0x8000;

const char* MessageFor(uint16_t code, uint16_t ax) {
  const I24Message* table = I24Messages;
  const char* text = table[kDefaultMessage].Text;
  for (const I24Message* m = table; m->Text; ++m) {
    if (m->Code == code) {
      text = m->Text;
      break;
    }
  }
  if ((code == 10 || code == 11) && (ax & kCharDevice)) text = table[kPrinterMessage].Text;
  return text;
}

}  // namespace

const I24Message* I24Messages = kMessages;

void I24_SetUserLang(const char* retryText, int16_t retryCol, uint16_t retryKey, const char* cancelText,
                     int16_t cancelCol, uint16_t cancelKey, const I24Message* messages) {
  I24RetryText = retryText;
  I24RetryCol = uint8_t(retryCol);
  I24RetryKey = retryKey;
  I24CancelText = cancelText;
  I24CancelCol = uint8_t(cancelCol);
  I24CancelKey = cancelKey;
  I24Messages = messages;
}

void SetInt24Colors(int16_t attr, int16_t hiAttr) {
  I24Color = attr;
  I24HiColor = hiAttr;
}

void Int24ShadowOn() { I24Shadow = 1; }
void Int24ShadowOff() { I24Shadow = 0; }

namespace tazu::boxes {

uint16_t CriticalErrorBox(uint16_t code, uint16_t ax) {
  PushCursor();
  CursorOn();
  int16_t left = VideoInfo.Columns == 80 ? 21 : 1;
  int16_t right = int16_t(left + kWidth - 1);

  tazu::video::BoxArea area(I24Color, 0, kTop, left, kBottom, right, I24Shadow != 0, g_save);
  const char* message = MessageFor(code, ax);
  WriteScreen(I24Color, 11, Center(message), message);

  MBData retry, cancel;
  DrawCaption(retry, I24Color, I24HiColor, kBottom - 2, int16_t(left + I24RetryCol), I24RetryText, I24ExitKeys);
  DrawCaption(cancel, I24Color, I24HiColor, kBottom - 2, int16_t(left + I24CancelCol), I24CancelText, I24ExitKeys);
  ClearKeyBuf();
  bool retried = ChooseButton(retry, cancel, true, I24RetryKey, I24CancelKey);

  area.Restore();

  // CANCEL is ignore, else fail, else terminate, as far as DOS 3 allows.
  uint16_t answer = retried ? 1 : 0;
  if (DosMajorVersion() > 2) {
    if (answer == 0 && !(ax & kIgnoreOk)) answer = 3;
    if (answer == 1 && !(ax & kRetryOk)) answer = 3;
    if (answer == 3 && !(ax & kFailOk)) answer = 2;
  }
  PopCursor();
  return answer;
}

}  // namespace tazu::boxes
