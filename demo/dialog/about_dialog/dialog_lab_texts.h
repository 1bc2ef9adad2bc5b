// The texts and tables of the dialog-functions laboratory.
#pragma once

#include <cstdint>
#include <span>

#include "tazu.h"

namespace dialog_lab {

// The long texts, a line a row.
extern const std::span<const char* const> kIntroText;      // at (4, 4)
extern const std::span<const char* const> kInitAnswerText;  // at (9, 18)
extern const std::span<const char* const> kActiveText;     // at (8, 13)
extern const std::span<const char* const> kClosingText;    // at (6, 16)
extern const char* const kDrawText;                        // at (10, 14)

// What ScrollWindow's answer means: its label and explanation.
struct ReturnedMessage {
  int16_t Code;
  const char* Label;
  const char* Explanation;
};
// nullptr for a code the table does not hold.
const ReturnedMessage* FindReturned(int16_t code);

// The message menu: its items and the message each sends.
inline constexpr int16_t kMessageItems = 11;
extern const MenuItem kMessageMenu[kMessageItems];
extern const int16_t kMessageSent[kMessageItems];

// The colour chooser's names and their attributes.
struct ColourName {
  const char* Name;
  int16_t Attr;
};
inline constexpr int kColourNames = 28;
// The list of names for a ScrollWindow, ended by a null pointer.
extern const char* const* const kColourList;
// The attribute of the name at index.
int16_t ColourAt(int index);
// nullptr for an attribute without a name.
const char* ColourNameOf(int16_t attr);

// The lab's own error messages.
inline constexpr int16_t kIllegalSize = 1000, kTooLarge = 1001, kTooSmall = 1002, kRowsReserved = 1003;
extern const ErrorEntry kLabErrors[];

}  // namespace dialog_lab
