// Fields: a screen of labelled input fields run as a Fields2 form of line
// editors, ended by a key of the caller's list.
#include <cstring>
#include <vector>

#include "tazu/dialog.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace {

// The form running now; one started from an idle function while another
// runs has its own, and gives the first back when it ends.
struct Form {
  std::vector<uint16_t> exits;     // the caller's keys, ended by 0
  std::vector<uint16_t> editor_exits;  // the moves between fields and the caller's keys
  std::vector<LEData> editors;
  uint16_t ended_by = 0;
};
Form* g_form = nullptr;

// What the editors end on besides the caller's keys: the moves between
// fields, and Esc, which would otherwise be typed into a field that takes
// any character.
constexpr uint16_t kMoves[] = {K_TAB, K_SHIFT_TAB, K_ENTER, K_PAD_ENTER, K_ESC};

bool Fits(const FieldDef& f) {
  if (f.Length <= 0 || f.Row < 0 || f.Row >= VideoInfo.Rows || f.Col < 0 || f.Col + f.Length > VideoInfo.Columns)
    return false;
  if (f.Label == nullptr) return true;
  return f.LabelRow >= 0 && f.LabelRow < VideoInfo.Rows && f.LabelCol >= 0 &&
         f.LabelCol + int(std::strlen(f.Label)) <= VideoInfo.Columns;
}

int16_t Check(F2Info* info) {
  Form& form = *g_form;
  if (info->Message == EXIT_KEY && tazu::dialog::InKeyList(form.exits.data(), info->Key)) {
    form.ended_by = info->Key;
    return F2_LEAVE;
  }
  // Only the caller's keys end the form; the default check would leave
  // on Esc.
  if (info->Message == EXIT_KEY && info->Key == K_ESC) return F2_STAY;
  // A press on no field is dropped, so that it is not routed again and
  // again.
  if (info->Message == MOUSE_EVENT) {
    bool on_field = false;
    for (LEData& le : form.editors) on_field = on_field || LineEditor(MOUSE_CHECK, &le) == MOUSE_INSIDE;
    if (!on_field) return F2_STAY;
  }
  return F2_DefaultCheck(info);
}

uint16_t Run(int16_t labelColor, int16_t fieldColor, FieldDef* defs, std::vector<uint16_t> exits) {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  size_t count = 0;
  while (defs != nullptr && defs[count].Buffer != nullptr) {
    if (!Fits(defs[count])) return 0;
    ++count;
  }
  if (count == 0 || exits.empty()) return 0;

  Form form;
  form.exits = exits;
  form.exits.push_back(0);
  form.editor_exits.assign(std::begin(kMoves), std::end(kMoves));
  form.editor_exits.insert(form.editor_exits.end(), exits.begin(), exits.end());
  form.editor_exits.push_back(0);
  form.editors.resize(count);
  std::vector<F2Field> array(count + 1, F2Field{0, nullptr, nullptr, nullptr});
  for (size_t i = 0; i < count; ++i) {
    FieldDef& f = defs[i];
    LEData& le = form.editors[i];
    LineEditor(INIT, &le);
    le.PromptColor = labelColor;
    le.PromptRow = f.LabelRow;
    le.PromptCol = f.LabelCol;
    le.Prompt = f.Label;
    le.TextColor = fieldColor;
    le.Row = f.Row;
    le.Col = f.Col;
    le.Width = le.MaxLen = uint16_t(f.Length);
    le.CharClass = f.CharClass;
    // LineEditor wants zeros after the text up to its capacity.
    f.Buffer[f.Length] = 0;
    size_t used = std::strlen(f.Buffer);
    std::memset(f.Buffer + used, 0, size_t(f.Length) - used);
    le.Buffer = f.Buffer;
    le.ExitKeys = form.editor_exits.data();
    array[i] = {F2_LINEEDITOR, &le, nullptr, Check};
  }

  // The form is the check function's while it runs, also when a
  // non-local return (the Ctrl-Break question's) leaves it.
  struct Current {
    Form* outer;
    explicit Current(Form* form) : outer(g_form) { g_form = form; }
    ~Current() { g_form = outer; }
  } current(&form);
  F2Info info;
  Fields2(INIT, array.data(), &info);
  Fields2(DRAW, array.data(), &info);
  Fields2(ACTIVE, array.data(), &info);
  return form.ended_by;
}

template <typename Word>
std::vector<uint16_t> KeyList(const Word* keys) {
  std::vector<uint16_t> list;
  for (const Word* k = keys; k != nullptr && *k != 0; ++k) list.push_back(uint16_t(*k));
  return list;
}

}  // namespace

uint16_t Fields16(int16_t labelColor, int16_t fieldColor, FieldDef* fields, const uint16_t* exitKeys) {
  return Run(labelColor, fieldColor, fields, KeyList(exitKeys));
}

uint16_t Fields(int16_t labelColor, int16_t fieldColor, FieldDef* fields, const unsigned* exitKeys) {
  return Run(labelColor, fieldColor, fields, KeyList(exitKeys));
}
