// Ordering Information: one screen with the prices and the address, and a
// button that opens the order form.
#include "demo/tazu/ordering.h"

#include "demo/tazu/order_form.h"
#include "demo/tazu/ordering_texts.h"
#include "demo/text_lines.h"
#include "tazu.h"
#include "tazukeys.h"

namespace {

constexpr int16_t kColour = 0x70;
constexpr int16_t kOrderButton = 1;

}  // namespace

void OrderingInfo() {
  using namespace ordering;
  SetErrorBoxColor(kColour);
  Cls(kColour, 0, 0, 24, 79);
  Box(kColour, 2, 0, 0, 24, 79);
  WriteScreen(kColour, 2, 2, kTitle);
  WriteLines(kColour, 5, 5, kOrderingLines);
  WriteLines(kColour, 12, 10, kVendorLines);
  WriteLines(kColour, 16, 6, kClosingLines);

  MBData buttons[2];
  constexpr const char* kCaptions[2] = {"< CONTINUE >", "< PRINT ORDER FORM >"};
  constexpr int16_t kLeft[2] = {22, 38}, kRight[2] = {33, 57};
  F2Field fields[3] = {};
  for (int i = 0; i < 2; ++i) {
    MBData& mb = buttons[i];
    MouseButton(INIT, &mb);
    mb.NormalColor = kColour;
    mb.ReverseColor = 0x07;
    mb.UpperRow = mb.LowerRow = mb.TextRow = 22;
    mb.LeftCol = mb.TextCol = kLeft[i];
    mb.RightCol = kRight[i];
    mb.Text = kCaptions[i];
    fields[i] = {F2_MOUSEBUTTON, &mb, nullptr, nullptr};
  }
  F2Info info;
  Fields2(INIT, fields, &info);
  Fields2(DRAW, fields, &info);
  Fields2(ACTIVE, fields, &info);
  if (info.Index == kOrderButton && info.Key != K_ESC) OrderForm();
  Cls(0x07, 0, 0, 24, 79);
}
