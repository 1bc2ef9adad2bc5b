// FileBox3: the file selection box over the detailed listing, with the
// volume label, the free space and the number of entries beside it.
#include <cstring>

#include "files/dir_lines.h"
#include "files/file_box_form.h"
#include "tazu/dialog.h"
#include "tazu/files.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace tazu::files {
namespace {

constexpr FBPrompts kPrompts = {"\xF0 LOAD \xF0", "\xF0 CANCEL \xF0", "DIR:", 4, 3};

// The path field and the buttons also move on Up and Down.
const uint16_t kExitKeys[] = {K_PAD_ENTER, K_ENTER,   K_ESC,  K_TAB,       K_SHIFT_TAB,
                              K_GREY_UP,   K_UP,      K_GREY_DOWN, K_DOWN, 0};

constexpr int16_t kNoStore = -2;

class DetailedBox : public FileBoxForm {
 public:
  DetailedBox() : FileBoxForm({false, true, false, false, kPrompts}) {}

  bool HasStore() const { return store_.Lines != nullptr; }
  int16_t Allocate() { return HasStore() ? 0 : DirListingAlloc(&store_); }
  void Free() { DirListingFree(&store_); }
  void Begin(FB3Data& rec) {
    rec_ = &rec;
    store_.Sort = rec.Sort;
    store_.DateOrder = int16_t(rec.Display & (FB3_DMY | FB3_YMD));
  }

 protected:
  int16_t ReadEntries(const char*) override { return rec_ != nullptr ? DirListingRead(&store_, rec_) : kNoStore; }
  const char* const* Entries() const override {
    static const char* const kNone[1] = {nullptr};
    return store_.Table != nullptr ? store_.Table : kNone;
  }
  // A line is "NAME.EXT      1234 ...", "NAME            <DIR> ..." or
  // "PARENT-DIR      <DIR> ...".
  BoxEntry Entry(const char* text) const override {
    BoxEntry e;
    e.dir = std::strlen(text) > 16 && text[16] == '<';
    e.parent = std::strncmp(text, kParentDir, std::strlen(kParentDir)) == 0;
    e.name = e.parent ? ".." : std::string(text, std::strcspn(text, " "));
    return e;
  }
  void DrawExtras(const BoxPlace& p) override {
    int16_t col = int16_t(p.right - 13);
    WriteScreen(p.color, int16_t(p.top + 3), col, "Volume name");
    WriteScreen(p.color, int16_t(p.top + 7), col, "bytes free");
    WriteScreen(p.color, int16_t(p.top + 9), col, "Files:");
  }
  void AfterRead(int16_t) override {
    const BoxPlace& p = place();
    int16_t col = int16_t(p.right - 13);
    if (store_.DriveRead) {
      WriteScreenLen(p.color, int16_t(p.top + 4), col, 12, store_.Label);
      // 13 wide: the largest free space DOS reports, 2,147,483,647, fits uncut.
      WriteScreenLen(p.color, int16_t(p.top + 6), col, 13, store_.FreeBytes);
    }
    // 5 wide: a full store holds 1,024 lines.
    WriteScreenLen(p.color, int16_t(p.top + 9), int16_t(p.right - 6), 5, store_.Count);
  }

 private:
  DirListing store_{};
  FB3Data* rec_ = nullptr;
};

DetailedBox g_box;

void Defaults(FB3Data& fb) {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  bool c40 = VideoInfo.Columns == 40;
  fb = FB3Data{};
  fb.Color = DialogNormalColor;
  fb.SelColor = DialogReverseColor;
  fb.UpperRow = 1;
  fb.LeftCol = c40 ? 0 : 5;
  fb.LowerRow = 22;
  fb.RightCol = c40 ? 39 : 0;
  fb.Attr = FA_DIREC;
  fb.Display = FB3_SIZE | FB3_DATE | FB3_TIME | FB3_ATTR;
  fb.Sort = FB3_BY_NAME;
}

// The list is as wide as the columns shown; the box reaches 16 beyond it
// unless the record sets its right column.
BoxPlace PlaceOf(FB3Data& fb) {
  BoxPlace p{};
  int16_t w = 24;
  if (fb.Display & FB3_TIME) w += 10;
  if (fb.Display & FB3_DATE) w += 10;
  if (fb.Display & FB3_ATTR) w += 6;
  p.list_right = int16_t(fb.LeftCol + 2 + w);
  if (fb.RightCol == 0)
    fb.RightCol = int16_t(p.list_right + 16);
  else
    p.list_right = int16_t(fb.RightCol - 16);
  p.color = fb.Color, p.sel = p.bar = fb.SelColor;
  p.top = fb.UpperRow, p.left = fb.LeftCol, p.bottom = fb.LowerRow, p.right = fb.RightCol;
  p.list_bottom = int16_t(fb.LowerRow - 1);
  p.load_row = int16_t(fb.LowerRow - 5);
  p.cancel_row = int16_t(fb.LowerRow - 2);
  p.path = fb.Path;
  return p;
}

int16_t Reset() {
  if (g_box.Allocate() != 0) return -1;
  g_box.ResetElements(kExitKeys);
  return 0;
}

int16_t Run(FB3Data& fb) {
  if (!g_box.HasStore()) return kNoStore;
  if (!g_box.Drawn()) return -1;
  int16_t result = g_box.Run();
  g_box.Free();  // the next DRAW allocates it again
  if (result != 0) std::memset(fb.Path, 0, kFileBoxPathSize);
  return result;
}

}  // namespace
}  // namespace tazu::files

int16_t FileBox3(int16_t msg, FB3Data* fb) {
  using namespace tazu::files;
  if (fb == nullptr) return msg == FB_RUN ? -1 : 0;
  switch (msg) {
    case INIT:
      if (g_box.Allocate() != 0) return -1;
      Defaults(*fb);
      return 0;
    case DRAW:
      if (Reset() != 0) return kNoStore;
      if (fb->Path == nullptr) return -1;
      g_box.Begin(*fb);
      g_box.Draw(PlaceOf(*fb));
      return 0;
    case FB_RUN: return fb->Path == nullptr ? -1 : Run(*fb);
    case RESET: return Reset();
    default: return 0;
  }
}

void FB3_SetUserLang(const FBPrompts* prompts) { tazu::files::g_box.SetPrompts(prompts); }
