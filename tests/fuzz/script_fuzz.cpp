// The script parser on any text: it takes it or refuses it with one short,
// printable line that starts with the line number.
#include <cctype>

#include "fuzz/fuzz_target.h"
#include "headless/script.h"

namespace tazu::test {

std::vector<std::string> FuzzTokens() {
  return {"key ",   "type ",      "wait ",       "until ",  "expect ",  "expect-at ", "expect-attr ", "screen",
          "click ", "press ",     "release ",    "move ",   "break",    "hold ",      "free ",        "toggle ",
          "\"",     "\\\"",       "\\\\",        "#",       "\n",       "\r\n",       " ",            "0x",
          "-",      "4294967296", "8640000",     "8640001", "99999999999999999999", "255", "256", "FF",
          "1FF",    "Alt+X",      "Enter",       "lshift",  "capslock", "right",      "╔═╗",          "\xff\x00"};
}

}  // namespace tazu::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string source(reinterpret_cast<const char*>(data), size);
  std::vector<tazu::host::ScriptCommand> commands;
  std::string error;
  if (tazu::host::ParseScript(source, &commands, &error)) {
    int last = 0;
    for (const tazu::host::ScriptCommand& c : commands) {
      if (c.line <= last) tazu::test::FuzzFailure("lines out of order", data, size);
      last = c.line;
    }
    return 0;
  }
  size_t digits = 0;
  while (digits < error.size() && std::isdigit(static_cast<unsigned char>(error[digits]))) ++digits;
  if (digits == 0 || error.compare(digits, 2, ": ") != 0) tazu::test::FuzzFailure("no line number", data, size);
  if (error.size() > 400) tazu::test::FuzzFailure("message too long", data, size);
  for (unsigned char c : error)
    if (c < 0x20 || c == 0x7F) tazu::test::FuzzFailure("control byte in the message", data, size);
  return 0;
}
