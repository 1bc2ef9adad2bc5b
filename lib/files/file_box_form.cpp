// The form every file selection box runs: layout, reading a directory,
// the fields' check functions, choosing an entry.
#include "files/file_box_form.h"

#include <algorithm>
#include <cstring>

#include "files/dir_path.h"
#include "files/dos_buffers.h"
#include "tazu/boxes.h"
#include "tazu/mouse.h"
#include "tazu/time.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace tazu::files {
namespace {

constexpr size_t kFieldMax = kFileBoxPathSize - 1;
constexpr size_t kPatternMax = 13;  // what is kept of the pattern behind the directory

// The list while the last reading failed.
const char* const kNoEntries[1] = {nullptr};

// The message of a refused choice, shown through ErrorBox.
constexpr int16_t kPathTooLong = 206;
constexpr ErrorEntry kBoxErrors[] = {{kPathTooLong, "Path too long"}, {0, nullptr}};

// Every form that exists: a check function finds its own by the F2Info.
FileBoxForm* g_forms[3];

template <int16_t (FileBoxForm::*Check)(F2Info&)>
int16_t CheckOf(F2Info* info) {
  for (FileBoxForm* f : g_forms)
    if (f != nullptr && f->Owns(info)) return (f->*Check)(*info);
  return F2_STAY;
}

bool IsEnter(uint16_t key) { return key == K_ENTER || key == K_PAD_ENTER; }
bool IsUp(uint16_t key) { return key == K_UP || key == K_GREY_UP; }
bool IsDown(uint16_t key) { return key == K_DOWN || key == K_GREY_DOWN; }

void ShowMessage(int16_t code) {
  const ErrorEntry* saved = EBUserTable;
  EBUserTable = kBoxErrors;
  ErrorBox(code);
  EBUserTable = saved;
}

const char* Text(const char* s) { return s != nullptr ? s : ""; }

}  // namespace

FileBoxForm::FileBoxForm(const BoxStyle& style) : style_(style), prompts_(style.defaults) {
  for (FileBoxForm*& f : g_forms)
    if (f == nullptr) {
      f = this;
      break;
    }
}

FileBoxForm::~FileBoxForm() {
  for (FileBoxForm*& f : g_forms)
    if (f == this) f = nullptr;
}

void FileBoxForm::SetPrompts(const FBPrompts* prompts) { prompts_ = prompts != nullptr ? *prompts : style_.defaults; }

void FileBoxForm::ResetElements(const uint16_t* exit_keys) {
  LineEditor(INIT, &path_field_);
  if (style_.columns) {
    ListWindow(INIT, &lw_);
    lw_.Items = Entries();
  } else {
    ScrollWindow(INIT, &sw_);
    sw_.Items = Entries();
  }
  MouseButton(INIT, &load_);
  MouseButton(INIT, &cancel_);
  if (exit_keys != nullptr) path_field_.ExitKeys = load_.ExitKeys = cancel_.ExitKeys = exit_keys;
  unusable_ = false;
  drawn_ = false;
}

int16_t FileBoxForm::ListSend(int16_t msg) {
  return style_.columns ? ListWindow(msg, &lw_) : ScrollWindow(msg, &sw_);
}

int16_t FileBoxForm::ListTop() const { return style_.columns ? lw_.UpperRow : sw_.UpperRow; }
int16_t FileBoxForm::ListLeft() const { return style_.columns ? lw_.LeftCol : sw_.LeftCol; }
uint16_t FileBoxForm::Current() const { return style_.columns ? lw_.Position : sw_.Position; }

void FileBoxForm::PlaceButton(MBData& mb, const char* caption, int16_t row, uint8_t offset) {
  int16_t len = int16_t(std::strlen(Text(caption)));
  int16_t col = style_.buttons_from_left ? int16_t(place_.left + offset) : int16_t(place_.right - offset - len + 1);
  mb.UpperRow = mb.LowerRow = mb.TextRow = row;
  mb.LeftCol = mb.TextCol = col;
  mb.RightCol = int16_t(col + std::max<int16_t>(len, 1) - 1);
  mb.Text = Text(caption);
  mb.NormalColor = place_.color;
  mb.ReverseColor = place_.sel;
}

void FileBoxForm::LayOut() {
  const BoxPlace& p = place_;
  LEData& le = path_field_;
  le.PromptColor = p.color;
  le.PromptRow = int16_t(p.top + 1);
  le.PromptCol = int16_t(p.left + 2);
  le.Prompt = Text(prompts_.Prompt);
  le.TextColor = p.sel;
  le.Row = int16_t(p.top + 1);
  le.Col = int16_t(p.left + 7);
  le.Width = uint16_t(std::max(1, p.right - p.left - 7));
  le.MaxLen = uint16_t(kFieldMax);
  le.CharClass = CC_WILDPATH | CC_CAPITAL;
  le.Buffer = p.path;
  if (style_.columns) {
    lw_.UpperRow = int16_t(p.top + 2), lw_.LeftCol = int16_t(p.left + 2);
    lw_.LowerRow = p.list_bottom, lw_.RightCol = p.list_right;
    lw_.NormalColor = p.color;
    lw_.ReverseColor = p.sel;
    lw_.BarColor = p.bar;
  } else {
    sw_.UpperRow = int16_t(p.top + 2), sw_.LeftCol = int16_t(p.left + 2);
    sw_.LowerRow = p.list_bottom, sw_.RightCol = p.list_right;
    sw_.NormalColor = p.color;
    sw_.ReverseColor = p.sel;
    sw_.BarColor = p.bar;
  }
  PlaceButton(load_, prompts_.Load, p.load_row, prompts_.LoadOffset);
  PlaceButton(cancel_, prompts_.Cancel, p.cancel_row, prompts_.CancelOffset);
  load_.Active = 1;
  cancel_.Active = 0;
  fields_[0] = {F2_LINEEDITOR, &path_field_, nullptr, CheckOf<&FileBoxForm::PathCheck>};
  if (style_.columns)
    fields_[1] = {F2_LISTWINDOW, &lw_, nullptr, CheckOf<&FileBoxForm::ListCheck>};
  else
    fields_[1] = {F2_SCROLLWINDOW, &sw_, nullptr, CheckOf<&FileBoxForm::ListCheck>};
  fields_[2] = {F2_MOUSEBUTTON, &load_, nullptr, CheckOf<&FileBoxForm::LoadCheck>};
  fields_[3] = {F2_MOUSEBUTTON, &cancel_, nullptr, CheckOf<&FileBoxForm::CancelCheck>};
  fields_[4] = {0, nullptr, nullptr, nullptr};
}

void FileBoxForm::Draw(const BoxPlace& place) {
  place_ = place;
  LayOut();
  MSE_LPress.Store(0);  // a press made before the box appeared is forgotten
  char* path = place_.path;
  path[kFieldMax] = 0;  // the caller's text is taken as at most 159 characters
  if (path[0] == 0) {
    char cwd[80] = {};
    GetCurrentDir(cwd);
    cwd[sizeof cwd - 1] = 0;
    std::string start = cwd;
    start += !start.empty() && start.back() == '\\' ? "*.*" : "\\*.*";
    if (start.size() > kFieldMax) start = "*.*";  // a current directory too deep for the field
    Store(start);
  }
  Fields2(INIT, fields_, &info_);
  Cls(place_.color, place_.top, place_.left, place_.bottom, place_.right);
  Box(place_.color, 0, place_.top, place_.left, place_.bottom, place_.right);
  DrawExtras(place_);
  ReadDirectory();
  // The pattern behind the directory is kept to 13 characters.
  size_t dir = DirPartLength(path);
  if (std::strlen(path + dir) > kPatternMax) std::memset(path + dir + kPatternMax, 0, kFileBoxPathSize - dir - kPatternMax);
  LineEditor(POSITION_SET, &path_field_, int16_t(std::strlen(path) + 1));
  Fields2(REDRAW, fields_, &info_);
  drawn_ = true;
}

bool FileBoxForm::Store(const std::string& text) {
  if (text.size() > kFieldMax) {
    ShowMessage(kPathTooLong);
    return false;
  }
  std::memset(place_.path, 0, kFileBoxPathSize);
  std::memcpy(place_.path, text.data(), text.size());
  return true;
}

int16_t FileBoxForm::ReadDirectory() {
  const char* path = place_.path;
  PushCursor();
  unusable_ = false;
  ListSend(CLS);
  WriteScreen(place_.color, int16_t(ListTop() + 1), int16_t(ListLeft() + 2), "Reading...");
  SetCurPos(int16_t(ListTop() + 1), int16_t(ListLeft() + 2));
  if (path[0] != 0 && path[1] == ':') {
    char letter = path[0];
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    SelectLogicalDrive(int16_t(letter - 64));
  }
  int16_t result = ReadEntries(path);
  const char* const* items = Entries();
  if (result != 0) {
    ListSend(CLS);
    unusable_ = true;
    items = kNoEntries;  // a reading cut short by a critical error shows nothing
    if (result > 0) ErrorBox(result);  // -1 was answered in the critical-error box
  }
  if (style_.columns)
    lw_.Items = items;
  else
    sw_.Items = items;
  AfterRead(result);
  PopCursor();
  return result;
}

// The list from its first entry, measured anew for the entries read.
void FileBoxForm::ShowList() {
  if (style_.columns)
    lw_.Position = lw_.Top = 0;
  else
    sw_.Position = sw_.Top = sw_.ColOffset = 0;
  ListSend(DRAW);
}

void FileBoxForm::ShowButtons(bool load_active) {
  load_.Active = load_active ? 1 : 0;
  cancel_.Active = load_active ? 0 : 1;
  MouseButton(DRAW, &load_);
  MouseButton(DRAW, &cancel_);
}

int16_t FileBoxForm::Run() {
  if (!drawn_) return -1;
  info_.Index = 0;
  Fields2(ACTIVE, fields_, &info_);
  if (info_.Message == NO_ITEMS) return -1;
  return info_.Index == 3 || info_.Key == K_ESC ? -1 : 0;
}

// A press beside the current field: while the list is unusable one on
// the list or on LOAD only beeps.
int16_t FileBoxForm::PressElsewhere(F2Info& info) {
  if (!unusable_) return F2_ROUTE_CLICK;
  if (ListSend(MOUSE_CHECK) == MOUSE_INSIDE || MouseButton(MOUSE_CHECK, &load_) == MOUSE_INSIDE) {
    info.Message = OK;
    Beep();
    return F2_STAY;  // the press is dropped
  }
  return F2_ROUTE_CLICK;
}

int16_t FileBoxForm::PathCheck(F2Info& info) {
  uint16_t key = info.Key;
  bool arrows = style_.arrows_move;
  switch (info.Message) {
    case EXIT_KEY:
      if (key == K_ESC) {
        ShowButtons(false);
        return F2_LEAVE;
      }
      if (key == K_SHIFT_TAB || (arrows && IsUp(key))) {
        if (unusable_) {
          Beep();
          return F2_STAY;
        }
        load_.Active = 0;
        MouseButton(DRAW, &load_);
        return F2_PREVIOUS;
      }
      if (key == K_TAB || (arrows && IsDown(key))) {
        if (!unusable_) return F2_NEXT;
        Beep();
        return F2_STAY;
      }
      if (IsEnter(key)) {
        ReadDirectory();
        ShowList();
      }
      return F2_STAY;
    case ILLEGAL_KEY:
      if (!arrows && IsDown(key)) {
        if (!unusable_) return F2_NEXT;
        Beep();
      }
      return F2_STAY;
    case MOUSE_EVENT: return PressElsewhere(info);
    default: return F2_STAY;
  }
}

int16_t FileBoxForm::ListCheck(F2Info& info) {
  switch (info.Message) {
    case MOUSE_SELECT: return Choose(info);
    case EXIT_KEY:
      if (info.Key == K_ESC) return F2_LEAVE;
      if (info.Key == K_SHIFT_TAB) return F2_PREVIOUS;
      if (info.Key == K_TAB) return F2_NEXT;
      return IsEnter(info.Key) ? Choose(info) : F2_STAY;
    case MOUSE_EVENT: return F2_ROUTE_CLICK;
    case ILLEGAL_KEY:
      if (style_.columns)
        LW_MoveTo(&lw_);
      else
        SW_MoveTo(&sw_);
      return F2_STAY;
    default: return F2_STAY;
  }
}

int16_t FileBoxForm::LoadCheck(F2Info& info) {
  uint16_t key = info.Key;
  bool arrows = style_.arrows_move;
  switch (info.Message) {
    case MOUSE_SELECT: return Choose(info);
    case EXIT_KEY:
      if (key == K_ESC) return F2_LEAVE;
      if (key == K_SHIFT_TAB || (arrows && IsUp(key))) return F2_PREVIOUS;
      if (key == K_TAB || (arrows && IsDown(key))) {
        load_.Active = 0;
        MouseButton(DRAW, &load_);
        return F2_NEXT;
      }
      return IsEnter(key) ? Choose(info) : F2_STAY;
    case MOUSE_EVENT: return F2_ROUTE_CLICK;
    default: return F2_STAY;
  }
}

int16_t FileBoxForm::CancelCheck(F2Info& info) {
  uint16_t key = info.Key;
  bool arrows = style_.arrows_move;
  int16_t d = F2_STAY;
  switch (info.Message) {
    case MOUSE_SELECT: d = F2_LEAVE; break;
    case EXIT_KEY:
      if (key == K_ESC || IsEnter(key)) d = F2_LEAVE;
      else if (key == K_SHIFT_TAB || (arrows && IsUp(key))) d = unusable_ ? F2_STAY : F2_PREVIOUS;
      else if (key == K_TAB || (arrows && IsDown(key))) d = F2_NEXT;
      if (d == F2_STAY && unusable_) Beep();
      break;
    case MOUSE_EVENT: d = PressElsewhere(info); break;
    default: break;
  }
  if (d != F2_STAY) ShowButtons(true);
  return d;
}

int16_t FileBoxForm::Choose(F2Info& info) {
  const char* const* items = Entries();
  uint16_t at = Current();
  bool there = !unusable_ && items != nullptr;
  for (uint16_t i = 0; there && i <= at; ++i) there = items[i] != nullptr;
  if (!there) {  // nothing listed: nothing to choose
    Beep();
    return F2_STAY;
  }
  BoxEntry entry = Entry(items[at]);
  std::string path = place_.path;
  size_t dir_len = DirPartLength(place_.path);
  std::string pattern = path.substr(dir_len, kPatternMax);
  std::string dir = path.substr(0, dir_len);
  if (!entry.dir) return Store(dir + entry.name) ? F2_LEAVE : F2_STAY;
  if (!entry.parent || !GoUp(dir)) dir += (entry.parent ? std::string("..") : entry.name) + "\\";
  // A directory DOS could not list is not entered: the box stays where it
  // was, with its list.
  if (!PathFits((dir + pattern).c_str())) {
    ShowMessage(kPathTooLong);
    return F2_STAY;
  }
  if (!Store(dir + pattern)) return F2_STAY;
  LineEditor(POSITION_END, &path_field_);
  LineEditor(WRITE, &path_field_);
  MSE_LPress.Store(0);  // the click that chose is used up
  int16_t result = ReadDirectory();
  ShowList();
  if (!style_.stay_zero) return F2_STAY;
  if (result == 0) return OK;
  info.Index = 0;  // on to the path field
  return F2_GOTO;
}

}  // namespace tazu::files
