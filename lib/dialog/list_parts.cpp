// What ScrollWindow and ListWindow share (see list_parts.h).
#include "dialog/list_parts.h"

#include <algorithm>
#include <cstring>

#include "tazu/video.h"

namespace tazu::dialog {

ListSize CountItems(const char* const* items) {
  ListSize size{0, 0};
  for (const char* const* item = items; item != nullptr && *item != nullptr; ++item, ++size.count)
    size.longest = std::max(size.longest, uint16_t(std::strlen(*item)));
  return size;
}

void DrawTitle(int16_t attr, int16_t row, int16_t left, int16_t right, const char* title) {
  if (title == nullptr) return;
  int col = left + 1 + (right - left - 1 - int(std::strlen(title))) / 2;
  WriteScreen(attr, row, int16_t(col), title);
}

std::string TitleInFrame(const char* title, int16_t left, int16_t right) {
  if (title == nullptr) return {};
  return std::string(title, strnlen(title, size_t(std::max(0, right - left - 1))));
}

void DrawVBar(int16_t attr, int16_t col, int16_t top, int16_t bottom, uint8_t background) {
  WriteChar(attr, int16_t(top + 1), col, 1, BAR_ARROW_UP);
  WriteChar(attr, int16_t(bottom - 1), col, 1, BAR_ARROW_DOWN);
  DrawLine(attr, int16_t(top + 2), col, int16_t(bottom - top - 3), 1, background);
}

void DrawHBar(int16_t attr, int16_t row, int16_t left, int16_t right, uint8_t background) {
  WriteChar(attr, row, int16_t(left + 1), 1, BAR_ARROW_LEFT);
  WriteChar(attr, row, int16_t(right - 1), 1, BAR_ARROW_RIGHT);
  WriteChar(attr, row, int16_t(left + 2), int16_t(right - left - 3), background);
}

LetterMove FindByFirstLetter(uint16_t key, const char* const* items, uint16_t count, uint16_t position) {
  // Only a..z are folded; characters above 0x7F compare as they are.
  auto fold = [](uint8_t c) { return c >= 'a' && c <= 'z' ? uint8_t(c - 'a' + 'A') : c; };
  auto first = [&](uint16_t index) { return fold(uint8_t(items[index][0])); };
  if (items == nullptr) return {LetterMove::kNone, 0};
  uint8_t wanted = fold(uint8_t(key & 0xFF));
  if (position < count && first(position) == wanted) {
    uint16_t next = uint16_t(position + 1);
    if (next < count && first(next) == wanted) return {LetterMove::kNext, next};
    return {LetterMove::kNone, 0};  // no wrap-around search
  }
  for (uint16_t i = 0; i < count; ++i)
    if (first(i) == wanted) return {LetterMove::kSet, i};
  return {LetterMove::kNone, 0};
}

}  // namespace tazu::dialog
