// Prints the screen a recording (asciicast v2) shows after its last
// complete event, replayed in libvterm: how the tests in real terminals and
// in the window read what the program drew.  A recording still being
// written is read up to its last whole line.
// usage: cast_screen FILE.cast
#include <cstdio>
#include <fstream>
#include <string>

#include "support/cast_events.h"
#include "support/vterminal.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cast_screen FILE.cast\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  std::string line;
  if (!std::getline(in, line)) {
    std::fprintf(stderr, "cast_screen: %s: no recording header\n", argv[1]);
    return 1;
  }
  int cols = 80, rows = 25;
  if (size_t w = line.find("\"width\": "); w != std::string::npos) cols = std::stoi(line.substr(w + 9));
  if (size_t h = line.find("\"height\": "); h != std::string::npos) rows = std::stoi(line.substr(h + 10));
  tazu::test::VTerminal vt(rows, cols, false);
  tazu::test::Event e;
  while (std::getline(in, line) && !in.eof()) {  // the last line may be cut short
    e = {};
    if (!tazu::test::ParseEvent(line, &e)) continue;
    if (e.kind == "r" && std::sscanf(e.text.c_str(), "%dx%d", &cols, &rows) == 2) vt.Resize(rows, cols);
    if (e.kind == "o") vt.Feed(e.text);
  }
  for (int row = 0; row < vt.Rows(); ++row) std::printf("%s\n", vt.Row(row).c_str());
  return 0;
}
