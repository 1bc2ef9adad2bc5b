// FileBox, FileBox2 and WFileBox: the file selection boxes over GetFiles's
// list, as a vertical list beside the buttons or in columns above them.
#include <cstring>

#include "files/file_box_form.h"
#include "tazu/dialog.h"
#include "tazu/files.h"
#include "tazu/video.h"

namespace tazu::files {
namespace {

constexpr FBPrompts kFileBoxPrompts = {"\xF0 LOAD \xF0", "\xF0 CANCEL \xF0", "DIR:", 5, 4};
constexpr FBPrompts kWFileBoxPrompts = {"\xF0 LOAD \xF0", "\xF0 CANCEL \xF0", "DIR:", 5, 17};

// A box whose entries are GetFiles's: "NAME.EXT", "<DIR", "<..".
class ListedBox : public FileBoxForm {
 public:
  using FileBoxForm::FileBoxForm;
  void SetAttr(int16_t attr) { attr_ = attr; }

 protected:
  int16_t ReadEntries(const char* path) override { return GetFiles(path, attr_); }
  const char* const* Entries() const override { return FileList; }
  BoxEntry Entry(const char* text) const override {
    BoxEntry e;
    e.dir = text[0] == '<';
    e.parent = std::strcmp(text, "<..") == 0;
    e.name = e.dir ? text + 1 : text;
    return e;
  }

 private:
  int16_t attr_ = FA_DIREC;
};

ListedBox g_file_box({false, false, false, false, kFileBoxPrompts});
ListedBox g_wfile_box({true, false, true, true, kWFileBoxPrompts});

void Defaults(FBData& fb, bool wide) {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  bool c40 = VideoInfo.Columns == 40;
  fb = FBData{};
  fb.Color = DialogNormalColor;
  fb.SelColor = DialogReverseColor;
  if (wide) {
    fb.LowerRow = int16_t(VideoInfo.Rows - 1);
    fb.RightCol = c40 ? 39 : 79;
  } else {
    fb.UpperRow = 5;
    fb.LeftCol = c40 ? 0 : 20;
    fb.LowerRow = VideoInfo.Rows == 25 ? 19 : 36;
    fb.RightCol = c40 ? 39 : 59;
  }
  fb.Attr = FA_DIREC;
}

BoxPlace PlaceOf(const FBData& fb, bool wide) {
  BoxPlace p{};
  p.color = fb.Color, p.sel = p.bar = fb.SelColor;
  p.top = fb.UpperRow, p.left = fb.LeftCol, p.bottom = fb.LowerRow, p.right = fb.RightCol;
  p.path = fb.Path;
  if (wide) {
    p.list_bottom = int16_t(fb.LowerRow - 4);
    p.list_right = int16_t(fb.RightCol - 2);
    p.load_row = p.cancel_row = int16_t(fb.LowerRow - 2);
  } else {
    p.list_bottom = int16_t(fb.LowerRow - 1);
    p.list_right = int16_t(fb.RightCol - 17);
    p.load_row = int16_t(fb.UpperRow + 6);
    p.cancel_row = int16_t(fb.UpperRow + 10);
  }
  return p;
}

int16_t Message(ListedBox& box, bool wide, int16_t msg, FBData* fb) {
  if (fb == nullptr) return msg == FB_RUN ? -1 : 0;
  switch (msg) {
    case INIT: Defaults(*fb, wide); return 0;
    case DRAW:
      if (fb->Path == nullptr) return -1;
      box.ResetElements(nullptr);
      box.SetAttr(fb->Attr);
      box.Draw(PlaceOf(*fb, wide));
      return 0;
    case FB_RUN: return fb->Path == nullptr ? -1 : box.Run();
    case RESET: box.ResetElements(nullptr); return 0;
    default: return 0;
  }
}

// FileBox2: FileBox's box and form, the list's size and bar colour the
// record's.
constexpr int16_t kButtonRoom = 17;  // columns right of the list: LOAD and CANCEL

void Defaults2(FB2Data& fb) {
  FBData plain;
  Defaults(plain, false);
  fb = FB2Data{};
  fb.Color = plain.Color, fb.SelColor = plain.SelColor, fb.BarColor = plain.SelColor;
  fb.UpperRow = plain.UpperRow, fb.LeftCol = plain.LeftCol, fb.LowerRow = plain.LowerRow, fb.RightCol = plain.RightCol;
  fb.Attr = plain.Attr;
}

// The place of the box, or false when it or its list would not fit: the
// box on the screen and tall enough for CANCEL's row, the list at least
// three by three and clear of the buttons' columns.
bool PlaceOf2(const FB2Data& fb, BoxPlace& p) {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  if (fb.UpperRow < 0 || fb.LeftCol < 0 || fb.LowerRow >= VideoInfo.Rows || fb.RightCol >= VideoInfo.Columns ||
      fb.LowerRow - fb.UpperRow < 11)
    return false;
  int rows = fb.ListRows != 0 ? fb.ListRows : fb.LowerRow - fb.UpperRow - 2;
  int cols = fb.ListCols != 0 ? fb.ListCols : fb.RightCol - kButtonRoom - fb.LeftCol - 1;
  if (rows < 3 || cols < 3 || fb.UpperRow + 2 + rows - 1 > fb.LowerRow - 1 ||
      fb.LeftCol + 2 + cols - 1 > fb.RightCol - kButtonRoom)
    return false;
  FBData plain{fb.Color, fb.SelColor, fb.UpperRow, fb.LeftCol, fb.LowerRow, fb.RightCol, fb.Path, fb.Attr};
  p = PlaceOf(plain, false);
  p.bar = fb.BarColor;
  p.list_bottom = int16_t(fb.UpperRow + 2 + rows - 1);
  p.list_right = int16_t(fb.LeftCol + 2 + cols - 1);
  return true;
}

int16_t Message2(int16_t msg, FB2Data* fb) {
  if (fb == nullptr) return msg == FB_RUN ? -1 : 0;
  switch (msg) {
    case INIT: Defaults2(*fb); return 0;
    case DRAW: {
      if (fb->Path == nullptr) return -1;
      BoxPlace place;
      if (!PlaceOf2(*fb, place)) return FB2_NO_ROOM;
      g_file_box.ResetElements(nullptr);
      g_file_box.SetAttr(fb->Attr);
      g_file_box.Draw(place);
      return 0;
    }
    case FB_RUN: return fb->Path == nullptr ? -1 : g_file_box.Run();
    case RESET: g_file_box.ResetElements(nullptr); return 0;
    default: return 0;
  }
}

}  // namespace
}  // namespace tazu::files

int16_t FileBox2(int16_t msg, FB2Data* fb) { return tazu::files::Message2(msg, fb); }

int16_t FileBox(int16_t msg, FBData* fb) { return tazu::files::Message(tazu::files::g_file_box, false, msg, fb); }
int16_t WFileBox(int16_t msg, FBData* fb) { return tazu::files::Message(tazu::files::g_wfile_box, true, msg, fb); }
void FB_SetUserLang(const FBPrompts* prompts) { tazu::files::g_file_box.SetPrompts(prompts); }
void WF_SetUserLang(const FBPrompts* prompts) { tazu::files::g_wfile_box.SetPrompts(prompts); }
