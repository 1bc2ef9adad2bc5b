// Code page 437 as Unicode: every one of the 256 glyphs the PC's text mode
// shows, control-code pictures included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tazu::host {

// UTF-8 of the glyph of a CP437 code.
std::string_view Cp437ToUtf8(uint8_t code);
// The CP437 code of a Unicode code point, or -1 when CP437 has none.
int Cp437FromCodePoint(char32_t cp);
// Decodes UTF-8 text into CP437 bytes; characters CP437 lacks are dropped.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace tazu::host
