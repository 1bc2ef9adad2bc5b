// A real terminal emulator (libvterm) for the tests that check what the
// renderer's bytes and the recordings show.  Without libvterm (TAZU_HAVE_LIBVTERM undefined)
// nothing is declared and those tests skip.
#pragma once

#ifdef TAZU_HAVE_LIBVTERM

#include <vterm.h>

#include <cstdint>
#include <string>

namespace tazu::test {

// A terminal of the given size; with front_end_modes, set up as the
// terminal front end leaves it (no autowrap, cursor hidden).  Without
// bce its erases (ED, EL, ECH) leave the terminal's own background, as
// GNU screen's do, instead of the colour set.
class VTerminal {
 public:
  VTerminal(int rows, int cols, bool front_end_modes = true, bool bce = true)
      : vt_(vterm_new(rows, cols)), bce_(bce) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    static const VTermScreenCallbacks kCallbacks = [] {
      VTermScreenCallbacks cb{};
      cb.settermprop = [](VTermProp prop, VTermValue* val, void* user) {
        auto* self = static_cast<VTerminal*>(user);
        if (prop == VTERM_PROP_CURSORVISIBLE) self->visible_ = val->boolean;
        if (prop == VTERM_PROP_CURSORSHAPE) self->shape_ = val->number;
        return 1;
      };
      return cb;
    }();
    vterm_screen_set_callbacks(screen_, &kCallbacks, this);
    vterm_screen_reset(screen_, 1);
    if (front_end_modes) Feed("\x1b[?7l\x1b[?25l");
  }
  ~VTerminal() { vterm_free(vt_); }
  VTerminal(const VTerminal&) = delete;

  void Feed(const std::string& bytes) {
    if (bce_) return Write(bytes);
    // libvterm always erases in the colour set: each erase is put between
    // the default background and the colour set again.
    size_t from = 0;
    for (size_t i = 0; i + 2 < bytes.size(); ++i) {
      if (bytes[i] != '\x1b' || bytes[i + 1] != '[') continue;
      size_t end = i + 2;
      while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x3F) ++end;
      if (end >= bytes.size()) break;
      const char final = bytes[end];
      if ((final == 'J' || final == 'K' || final == 'X') && bytes[i + 2] != '?') {
        Write(bytes.substr(from, i - from));
        VTermValue bg{};
        vterm_state_get_penattr(vterm_obtain_state(vt_), VTERM_ATTR_BACKGROUND, &bg);
        Write("\x1b[49m" + bytes.substr(i, end + 1 - i) + Background(bg.color));
        from = end + 1;
      }
      i = end;
    }
    Write(bytes.substr(from));
  }
  void Resize(int rows, int cols) { vterm_set_size(vt_, rows, cols); }
  int Rows() const { return Size().row; }
  int Cols() const { return Size().col; }
  VTermScreenCell Cell(int row, int col) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
    return cell;
  }
  // One row of the screen as UTF-8, trailing blanks removed.
  std::string Row(int row) const;
  VTermPos Cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos;
  }
  bool visible() const { return visible_; }
  int shape() const { return shape_; }

 private:
  void Write(const std::string& bytes) {
    vterm_input_write(vt_, bytes.data(), bytes.size());
    vterm_screen_flush_damage(screen_);
  }
  static std::string Background(const VTermColor& c) {
    if (VTERM_COLOR_IS_DEFAULT_BG(&c)) return "\x1b[49m";
    if (VTERM_COLOR_IS_INDEXED(&c)) return "\x1b[48;5;" + std::to_string(c.indexed.idx) + "m";
    return "\x1b[48;2;" + std::to_string(c.rgb.red) + ";" + std::to_string(c.rgb.green) + ";" +
           std::to_string(c.rgb.blue) + "m";
  }
  VTermPos Size() const {
    int rows = 0, cols = 0;
    vterm_get_size(vt_, &rows, &cols);
    return VTermPos{rows, cols};
  }
  VTerm* vt_;
  bool bce_;
  VTermScreen* screen_;
  bool visible_ = false;
  int shape_ = 0;
};

// A code point of the basic plane as UTF-8.
inline std::string Utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += char(cp);
  } else if (cp < 0x800) {
    s += char(0xC0 | cp >> 6);
    s += char(0x80 | (cp & 0x3F));
  } else {
    s += char(0xE0 | cp >> 12);
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  }
  return s;
}

inline std::string VTerminal::Row(int row) const {
  std::string text;
  for (int col = 0; col < Cols(); ++col) {
    const VTermScreenCell cell = Cell(row, col);
    text += cell.chars[0] ? Utf8(cell.chars[0]) : " ";
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace tazu::test

#endif
