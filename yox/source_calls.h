// The calls a screen's function is written with: each draws on the screen
// as the library does (so that the generator can try the drawing it
// writes) and gives the line of C that makes the same call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yox {

struct Call {
  enum class Kind : uint8_t {
    kSetMode,      // a[0]: the rows (28, 43 or 50), or 40 for 40 columns
    kCursorOff,
    kCls,          // attr, row1, col1, row2, col2
    kFillBlock,    // attr, row1, col1, row2, col2, ch
    kBox,          // attr, type, row1, col1, row2, col2
    kShadowColour, // attr
    kShadow,       // row1, col1, row2, col2 (attr 0: in the shadow colour)
    kDrawLine,     // attr, row, col, length, direction, ch
    kDrawBoxLine,  // attr, type, row1, col1, row2, col2
    kWriteScreen,  // attr, row, col; text, or the name of a string
    kScreenDump,   // row, col; the name of the array, dump its bytes
    kWindow,       // attr, row1, col1, row2, col2; name: the buffer (its toggle is name + "Toggle")
  };
  Kind kind;
  std::vector<int> a;
  std::string text;           // kWriteScreen's characters
  std::string name;           // the data a call names, if any
  std::vector<uint8_t> dump;  // kScreenDump's array

  // Draws as the call does.  A window is opened (saved and cleared) with
  // a buffer of its own; the mode and the cursor are left alone: the
  // screen is in the design's mode already, and the cursor is not drawn.
  void Draw() const;
  // The call as C, without its indentation: "Box(0x02, 2, 6, 31, 18, 46);".
  std::string Line() const;
};

// A C string literal of code-page-437 text: printable ASCII as it is,
// escapes for the rest ("\xC4"; "\"", "\\", and "?\?" so that no trigraph
// forms).
std::string CString(const std::string& text);
// A character as C takes it: 'L', or 0xC4 for one that is not printable
// ASCII (and for ' and \).
std::string CChar(uint8_t ch);
// An attribute as the listings write it: 0x1E.
std::string Hex2(int value);

}  // namespace yox
