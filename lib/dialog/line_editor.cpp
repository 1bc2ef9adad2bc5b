// LineEditor: one line of text input in a fixed-width area that scrolls
// sideways, with insert and overwrite modes, word moves, mouse positioning,
// character classes and formatted fields whose fixed characters never move.
// All state is the caller's LEData; the default buffer is shared.
#include <algorithm>
#include <cstring>

#include "tazu/dialog.h"
#include "tazu/keyboard.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"

const uint16_t LEExitKeys[6] = {K_SHIFT_TAB, K_TAB, K_ESC, K_PAD_ENTER, K_ENTER, 0};
char LEDefaultBuffer[41];

namespace {

constexpr uint16_t kDefaultCapacity = sizeof LEDefaultBuffer - 1;

// The separators of the word moves.
constexpr char kSeparators[] = " #$%^&*()-_+=|\\{[}]:;\"'<,>.?/";

// One editing pass over an LEData.  The buffer is never read or written
// past index MaxLen; the default buffer holds only 40 characters whatever
// MaxLen says, and a null buffer is taken as the default one.
class Editor {
 public:
  explicit Editor(LEData& le)
      : le_(le),
        buf_(le.Buffer != nullptr ? le.Buffer : LEDefaultBuffer),
        cap_(buf_ == LEDefaultBuffer ? std::min(le.MaxLen, kDefaultCapacity) : le.MaxLen) {}

  uint8_t At(uint16_t i) const { return i <= cap_ ? uint8_t(buf_[i]) : 0; }
  bool Fixed(uint16_t i) const {
    uint8_t c = At(i);
    return c != 0 && le_.Literals != nullptr && std::strchr(le_.Literals, char(c)) != nullptr;
  }
  static bool Separator(uint8_t c) { return c != 0 && std::strchr(kSeparators, char(c)) != nullptr; }
  uint16_t Length() const {
    uint16_t n = 0;
    while (n < cap_ && buf_[n] != 0) ++n;
    return n;
  }
  uint16_t Width() const { return std::max<uint16_t>(le_.Width, 1); }

  // The cursor stays in the input area.
  void ScrollRule() { le_.ColOffset = le_.Cursor < Width() ? 0 : uint16_t(le_.Cursor - Width() + 1); }
  void KeepVisible() {
    if (le_.Cursor < le_.ColOffset) le_.ColOffset = le_.Cursor;
    if (le_.Cursor - le_.ColOffset >= Width()) le_.ColOffset = uint16_t(le_.Cursor - Width() + 1);
  }

  // Fixed characters are stepped over; when no free place lies beyond
  // them the cursor stays where it was, so that nothing is typed over a
  // fixed character.
  int16_t Right() {
    uint16_t from = le_.Cursor;
    for (uint16_t o = from;; ++o) {
      if (o + 1 >= cap_ || At(o) == 0) {
        le_.Cursor = from;
        return BUFFER_END;
      }
      if (!Fixed(uint16_t(o + 1))) {
        le_.Cursor = uint16_t(o + 1);
        KeepVisible();
        return OK;
      }
    }
  }

  int16_t Left() {
    for (uint16_t c = le_.Cursor; c > 0; --c) {
      if (!Fixed(uint16_t(c - 1))) {
        le_.Cursor = uint16_t(c - 1);
        KeepVisible();
        return OK;
      }
    }
    return BUFFER_BEGIN;
  }

  void Home() { le_.Cursor = le_.ColOffset = 0; }

  void End() {
    uint16_t len = Length();
    le_.Cursor = len >= cap_ && len > 0 ? uint16_t(len - 1) : len;
    ScrollRule();
  }

  int16_t Set(uint16_t n) {
    if (n != 0) --n;
    if (n > cap_ || (n > 0 && At(uint16_t(n - 1)) == 0) || Fixed(n)) return ILLEGAL_POSITION;
    le_.Cursor = n;
    ScrollRule();
    return OK;
  }

  // Makes room at the cursor: the characters up to the end of the segment
  // (the terminator or the next fixed character) move one place right and
  // the segment's last character is pushed out.
  int16_t Open() {
    int16_t result = Length() + 1 >= cap_ && le_.Literals == nullptr ? BUFFER_FULL : OK;
    le_.Changed = 1;
    if (cap_ == 0) return result;
    uint16_t p = le_.Cursor;
    while (p < cap_ && At(p) != 0 && !Fixed(p)) ++p;
    if (p >= cap_) p = uint16_t(cap_ - 1);
    if (Fixed(p)) --p;
    if (p > le_.Cursor && p < cap_) std::memmove(buf_ + le_.Cursor + 1, buf_ + le_.Cursor, size_t(p - le_.Cursor));
    return result;
  }

  // INSERT_SPACE: the opened place holds a blank, not a copy of the
  // character that moved on.
  int16_t OpenSpace() {
    int16_t result = Open();
    if (le_.Cursor < cap_ && !Fixed(le_.Cursor)) buf_[le_.Cursor] = ' ';
    return result;
  }

  // Closes the place at the cursor: the rest of the segment moves left; a
  // segment ended by a fixed character gets a blank before it.
  int16_t Delete() {
    if (le_.Cursor >= cap_ || At(le_.Cursor) == 0 || Fixed(le_.Cursor)) return NOTHING_TO_DELETE;
    uint16_t q = uint16_t(le_.Cursor + 1);
    while (q < cap_ && At(q) != 0 && !Fixed(q)) ++q;
    std::memmove(buf_ + le_.Cursor, buf_ + le_.Cursor + 1, size_t(q - le_.Cursor - 1));
    buf_[q - 1] = q < cap_ && Fixed(q) ? ' ' : 0;
    le_.Changed = 1;
    return OK;
  }

  int16_t Type(uint16_t k) {
    uint8_t low = uint8_t(k & 0xFF);
    if (low == 0xE0 && (k >> 8) != 0) return Illegal(k);  // a grey key with no use here
    if (low == 0) {
      k = GetExtendedAscii(k);
      if (k > 0xFF) return Illegal(k);
      low = uint8_t(k);
    }
    uint8_t ch;
    if (Special(low)) {
      if (le_.SpecialMode == 1) return Illegal(k);
      ch = low;
    } else {
      ch = uint8_t(CheckChar(k, le_.CharClass));
      if (ch == 0) return Illegal(0);
    }
    if (Fixed(le_.Cursor) && Right() != OK) return BUFFER_END;
    if (le_.Cursor >= cap_) return BUFFER_END;
    int16_t opened = le_.InsertMode != 0 ? Open() : OK;
    le_.Changed = 1;
    buf_[le_.Cursor] = char(ch);
    int16_t moved = Right();
    return opened == BUFFER_FULL && moved != BUFFER_END ? BUFFER_FULL : moved;
  }

  void WordRight() {
    uint16_t p = le_.Cursor;
    auto advance = [&](bool over_separators) {
      while (At(p) != 0 && Separator(At(p)) == over_separators) {
        if (++p >= cap_) {
          p = cap_ > 0 ? uint16_t(cap_ - 1) : 0;
          return;
        }
      }
    };
    advance(false);
    advance(true);
    le_.Cursor = p;
    ScrollRule();
  }

  void WordLeft() {
    uint16_t p = std::min(le_.Cursor, cap_);
    auto back = [&](bool over_separators) {
      while (p > 0 && Separator(At(p)) == over_separators) --p;
    };
    if (Separator(At(p))) back(true);
    back(false);
    if (p + 1 == le_.Cursor) {  // the cursor was on a word start: the word before
      back(true);
      back(false);
    }
    while (p < cap_ && Separator(At(p))) ++p;
    le_.Cursor = p;
    ScrollRule();
  }

  // A left press in the input area puts the cursor under it; past the end
  // of the text it goes to the end, on a fixed character it stays.
  void MousePosition() {
    uint16_t pos = uint16_t(le_.ColOffset + MSE_LpX - le_.Col);
    if (pos >= cap_ || (pos > 0 && pos - 1 >= Length()))
      End();
    else if (!Fixed(pos))
      le_.Cursor = pos;
    PlaceCursor();
  }

  void Write() {
    buf_[cap_] = 0;
    const char* visible = buf_ + std::min(le_.ColOffset, Length());
    if (le_.BlockColor == 0) {
      WriteScreenLen(le_.TextColor, le_.Row, le_.Col, int16_t(le_.Width), visible);
      return;
    }
    for (uint16_t j = 0; j < le_.Width; ++j) {
      uint16_t i = uint16_t(le_.ColOffset + j);
      bool marked = le_.BlockStart <= i && i <= le_.BlockEnd;
      uint8_t ch = i < Length() ? At(i) : ' ';
      WriteChar(marked ? le_.BlockColor : le_.TextColor, le_.Row, int16_t(le_.Col + j), 1, ch);
    }
  }

  void Draw() {
    if (le_.Prompt != nullptr) WriteScreen(le_.PromptColor, le_.PromptRow, le_.PromptCol, le_.Prompt);
    Write();
  }

  void PlaceCursor() const { SetCurPos(le_.Row, int16_t(le_.Col + le_.Cursor - le_.ColOffset)); }

  void Shape() const {
    switch (le_.InsertMode != 0 ? le_.InsertShape : le_.OverwriteShape) {
      case 0: CursorOff(); break;
      case 1: CursorOn(); break;
      case 2: BigCursor(); break;
      default: break;  // an unknown code leaves the shape as it is
    }
  }

  // One editing key, or a character to type.
  int16_t Process(uint16_t key) {
    switch (key) {
      case K_LEFT: case K_GREY_LEFT: return Left();
      case K_RIGHT: case K_GREY_RIGHT: return Right();
      case K_HOME: case K_GREY_HOME: Home(); return OK;
      case K_END: case K_GREY_END: End(); return OK;
      case K_BACKSPACE:
        if (Left() != OK) return BUFFER_BEGIN;
        Delete();
        return OK;
      case K_DEL: case K_GREY_DEL: return Delete();
      case K_INS: case K_GREY_INS:
        le_.InsertMode = le_.InsertMode != 0 ? 0 : 1;
        Shape();
        return OK;
      case K_CTRL_LEFT: case K_GREY_CTRL_LEFT: WordLeft(); return OK;
      case K_CTRL_RIGHT: case K_GREY_CTRL_RIGHT: WordRight(); return OK;
      default: return Type(key);
    }
  }

  // A keystroke as ACTIVE takes it: processed, repainted, and a move that
  // went well reported as NEW_POSITION.
  int16_t Keystroke(uint16_t key) {
    if (tazu::dialog::InKeyList(le_.ExitKeys, key)) {
      le_.Key = key;
      return EXIT_KEY;
    }
    uint16_t cursor = le_.Cursor, offset = le_.ColOffset;
    int16_t result = Process(key);
    Draw();
    PlaceCursor();
    if (result == OK && (le_.Cursor != cursor || le_.ColOffset != offset)) result = NEW_POSITION;
    return result;
  }

  int16_t Active() {
    Shape();
    if (Fixed(le_.Cursor)) Right();
    PlaceCursor();
    for (bool first = true;; first = false) {
      if (KeyReady() != 0) {
        uint16_t key = GetKey();
        if (key == 0) continue;  // taken by the input chain
        int16_t result = Keystroke(key);
        if (result == EXIT_KEY) Write();
        if (result != OK) return result;
      } else if (tazu::dialog::LeftPress(first) == 1) {
        bool inside = MSE_LpY == le_.Row && le_.Col <= MSE_LpX && MSE_LpX < le_.Col + le_.Width;
        if (!inside || MSE_Move != 0) {
          le_.Key = MSE_Move != 0 ? 1 : 0;
          return MOUSE_EVENT;
        }
        MousePosition();  // applied again while the button is held
      }
    }
  }

  void Clear() { std::memset(buf_, 0, size_t(cap_) + 1); }

 private:
  int16_t Illegal(uint16_t key) {
    le_.Key = key;
    return ILLEGAL_KEY;
  }

  bool Special(uint8_t ch) const {
    if (le_.SpecialChars == nullptr || ch == 0) return false;
    for (const char* s = le_.SpecialChars; *s != 0; ++s)
      if (uint8_t(*s) <= 0x7F && uint8_t(*s) == ch) return true;
    return false;
  }

  LEData& le_;
  char* buf_;
  uint16_t cap_;
};

}  // namespace

int16_t LineEditor(int16_t msg, LEData* le, int16_t arg) {
  if (msg == INIT) {
    *le = LEData{};
    le->PromptColor = DialogNormalColor;
    le->TextColor = DialogReverseColor;
    le->Width = 40;
    le->MaxLen = 40;
    le->CharClass = CC_ANY;
    le->Buffer = LEDefaultBuffer;
    le->ExitKeys = LEExitKeys;
    le->InsertMode = 1;
    le->InsertShape = 2;
    le->OverwriteShape = 1;
    return OK;
  }
  Editor ed(*le);
  switch (msg) {
    case DRAW: ed.Draw(); return OK;
    case WRITE: ed.Write(); return OK;
    case ACTIVE: return ed.Active();
    case PUT_KEY: return ed.Keystroke(uint16_t(arg));
    case PUT_CHAR: return ed.Type(uint16_t(arg));
    case POSITION_BEGIN: ed.Home(); return OK;
    case POSITION_END: ed.End(); return OK;
    case POSITION_RIGHT: return ed.Right();
    case POSITION_LEFT: return ed.Left();
    case POSITION_SET: return ed.Set(uint16_t(arg));
    case INSERT_SPACE: return ed.OpenSpace();
    case DELETE_CHAR: return ed.Delete();
    case CLEAR_BUFFER: ed.Clear(); return OK;
    case MOUSE_CHECK:
      return tazu::dialog::PressCheck(le->Row, le->Col, le->Row, int16_t(le->Col + le->Width - 1));
    case RESET:
      if (le->ExitKeys == nullptr) le->ExitKeys = LEExitKeys;
      le->BlockStart = le->BlockEnd = le->Key = le->Cursor = le->ColOffset = 0;
      le->Changed = 0;
      return OK;
    default: return OK;
  }
}
