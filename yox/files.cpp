// Designs on the PC's drives: chosen with the library's file box, read
// whole and checked before anything changes, written with SafeBuf2Disk so
// that a file is replaced only once the new one is whole.  The exports are
// the screen-dump array, as bytes and as C source.
#include <cstring>
#include <string>
#include <vector>

#include "design_file.h"
#include "editor.h"
#include "export.h"
#include "tazu.h"

namespace yox {

namespace {

// A design file is a few kilobytes; anything much larger is something else.
constexpr uint32_t kLargestFile = 64 * 1024;
constexpr int16_t kFileTooBig = 255;

// The directory part of a DOS path, with its '\' or ':' ("" for none).
std::string DirectoryOf(const std::string& path) {
  const size_t end = path.find_last_of("\\:");
  return end == std::string::npos ? "" : path.substr(0, end + 1);
}

// The current directory of the default drive, ending in '\'.
std::string CurrentDirectory() {
  char dir[kNameSize + 80] = {};  // "C:\" and up to DOS's 64 characters
  GetCurrentDir(dir);
  std::string s = dir;
  if (s.back() != '\\') s += '\\';
  return s;
}


}  // namespace

std::string DesignDirectory(const Editor& ed) { return ed.path.empty() ? CurrentDirectory() : DirectoryOf(ed.path); }

bool WriteAs(const char* path, const void* bytes, size_t length, bool ask) {
  int16_t mode;
  if (ask && GetFileMode(path, &mode) == 0 && !Ask("A file of that name\nis there. Replace it?", false)) return false;
  const int16_t result = SafeBuf2Disk(path, bytes, uint32_t(length));
  if (result > 0) ErrorBox(result);  // -1: the critical-error box has told
  return result == 0;
}

namespace {

// A name beside the design with that extension: the design's own name,
// or SCREEN1 for a new one.
void NameBeside(const Editor& ed, const char* ext, char* name) {
  const std::string base = ed.path.empty() ? CurrentDirectory() + "SCREEN1" : ed.path;
  std::strncpy(name, base.c_str(), kNameSize - 1);
  ChangeExtension(name, ext, kNameSize);
}


// Asks for a name beside the design's with that extension and writes
// what bytes_for makes for the name under it.
template <typename BytesFor>
void Export(const Editor& ed, const char* title, const char* ext, BytesFor bytes_for) {
  char name[kNameSize];
  NameBeside(ed, ext, name);
  if (!AskName(title, name)) return;
  AddExtension(name, ext, kNameSize);
  const auto bytes = bytes_for(name);
  if (WriteAs(name, bytes.data(), bytes.size(), true)) Notice((std::string("Written:\n") + name).c_str());
}

bool LoseChanges(const Editor& ed, const char* question) { return !ed.Modified() || Ask(question, false); }

}  // namespace

int16_t ReadDesignFile(const char* path, Design* design) {
  std::vector<uint8_t> bytes(kLargestFile);
  uint32_t length = 0;
  const int16_t result = HFile2Buf(path, bytes.data(), kLargestFile, &length);
  if (result == kFileTooBig) return kErrForeign;
  if (result != 0) return result;
  uint16_t version = 0;
  switch (ReadDesign(bytes.data(), length, design, &version)) {
    case FileVerdict::kDesign: return 0;
    case FileVerdict::kForeign: return kErrForeign;
    case FileVerdict::kOtherVersion: return kErrOtherVersion;
    case FileVerdict::kDamaged: return kErrDamaged;
  }
  return kErrDamaged;
}

bool TakeNewDesign(Editor& ed, Design design, const std::string& path) {
  const TextMode* mode = FindMode(design.bios_mode, design.rows, design.columns);
  if (!mode || !AdapterHas(*mode)) return false;
  const bool resized = design.rows != ed.design.rows || design.columns != ed.design.columns;
  if (resized || design.bios_mode != ed.design.bios_mode)
    if (!SetTextMode(*mode)) return false;
  ed.saved = design;
  ed.design = std::move(design);
  ed.path = path;
  ed.undo.clear();
  ed.typing = false;
  Unmark(ed);
  if (resized) HomeStatus(ed);
  MoveCursor(ed, 0, 0);
  PlaceMenus(ed);
  return true;
}

void NewDesign(Editor& ed) {
  if (!LoseChanges(ed, "Lose the changes and\nstart a new design?")) return;
  const TextMode* mode = FindMode(ed.design.bios_mode, ed.design.rows, ed.design.columns);
  TakeNewDesign(ed, EmptyDesign(*mode, uint8_t(g_look.start_background)), "");
}

void LoadDesign(Editor& ed) {
  if (!LoseChanges(ed, "Lose the changes and\nload another design?")) return;
  char path[kFileBoxPathSize] = {};
  std::strncpy(path, (DesignDirectory(ed) + "*.YOX").c_str(), kFileBoxPathSize - 1);
  FBData fb;
  FileBox(INIT, &fb);
  fb.Color = g_look.normal;
  fb.SelColor = g_look.reverse;
  fb.Path = path;
  FileBox(DRAW, &fb);
  Shadow(0, fb.UpperRow, fb.LeftCol, fb.LowerRow, fb.RightCol);
  if (FileBox(FB_RUN, &fb) != 0) return;
  Design design;
  if (const int16_t result = ReadDesignFile(path, &design)) {
    if (result > 0) ErrorBox(result);
    return;
  }
  if (!TakeNewDesign(ed, std::move(design), path)) ErrorBox(kErrNoSuchMode);
}

void SaveDesign(Editor& ed) {
  if (ed.path.empty()) {
    SaveDesignAs(ed);
    return;
  }
  const std::vector<uint8_t> image = DesignImage(ed.design);
  if (!WriteAs(ed.path.c_str(), image.data(), image.size(), false)) return;
  ed.saved = ed.design;
  Notice(("Saved:\n" + ed.path).c_str());
}

void SaveDesignAs(Editor& ed) {
  char name[kNameSize];
  NameBeside(ed, "YOX", name);
  if (!AskName(" Save the design as ", name)) return;
  AddExtension(name, "YOX", kNameSize);
  const std::vector<uint8_t> image = DesignImage(ed.design);
  if (!WriteAs(name, image.data(), image.size(), name != ed.path)) return;
  ed.path = name;
  ed.saved = ed.design;
  Notice(("Saved:\n" + ed.path).c_str());
}

void ExportDump(Editor& ed) {
  Export(ed, " Export the screen-dump array ", "DMP", [&](const char*) { return DumpImage(ed.design); });
}

void ExportSource(Editor& ed) {
  Export(ed, " Export the array as C source ", "C",
         [&](const char* name) { return DumpSource(ed.design, ArrayName(name)); });
}

std::string RescueDesign(const Editor& ed) {
  if (!ed.Modified()) return "";
  const std::string path = DesignDirectory(ed) + "RESCUE.YOX";
  const std::vector<uint8_t> image = DesignImage(ed.design);
  return SafeBuf2Disk(path.c_str(), image.data(), uint32_t(image.size())) == 0 ? path : "";
}

void QuitYox(Editor& ed, bool ask) {
  if (ed.Modified()) {
    ed.quit = Ask("Quit and lose\nthe changes?", false);
  } else {
    ed.quit = !ask || Ask("Quit YOX?", false);
  }
}

}  // namespace yox
