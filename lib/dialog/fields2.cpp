// Fields2: a form made of dialog elements.  Each field in turn gets the
// keyboard and the mouse; after each turn the field's check function says
// where the form goes next.
#include "pc.h"
#include "tazu/dialog.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace {

F2UserFunc user_func = nullptr;

const uint16_t kBack[] = {K_UP, K_GREY_UP, K_LEFT, K_GREY_LEFT, 0};
const uint16_t kOn[] = {K_DOWN, K_GREY_DOWN, K_RIGHT, K_GREY_RIGHT, 0};

bool IsEnter(uint16_t key) { return key == K_ENTER || key == K_PAD_ENTER; }

// Whether the field's element can be sent messages: its records are there
// and, for a user field, a function to send them to.
bool Runnable(const F2Field& f) {
  switch (f.Type) {
    case F2_LINEEDITOR: case F2_SCROLLWINDOW: case F2_MOUSEBUTTON: case F2_TAGITEM:
    case F2_LISTWINDOW: case F2_CALENDAR:
      return f.Data != nullptr;
    case F2_SELECT: return f.Data != nullptr && f.Extra != nullptr;
    case F2_USER: return f.Data != nullptr && user_func != nullptr;
    default: return false;
  }
}

// One message to the field's element; kinds that cannot take it answer
// `none`.
int16_t Send(int16_t msg, const F2Field& f, int16_t none = OK) {
  if (!Runnable(f)) return none;
  switch (f.Type) {
    case F2_LINEEDITOR: return LineEditor(msg, static_cast<LEData*>(f.Data));
    case F2_SCROLLWINDOW: return ScrollWindow(msg, static_cast<SWData*>(f.Data));
    case F2_MOUSEBUTTON: return MouseButton(msg, static_cast<MBData*>(f.Data));
    case F2_TAGITEM: return TagItem(msg, static_cast<TIData*>(f.Data));
    case F2_SELECT: return Select(msg, static_cast<SLOption*>(f.Data), static_cast<SLData*>(f.Extra));
    case F2_LISTWINDOW: return ListWindow(msg, static_cast<LWData*>(f.Data));
    case F2_CALENDAR: return Calendar(msg, static_cast<CalData*>(f.Data));
    case F2_USER: return user_func(msg, f.Data, f.Extra);
    default: return none;
  }
}

// The key the field's element last stored.
uint16_t LastKey(const F2Field& f) {
  if (!Runnable(f)) return 0;
  switch (f.Type) {
    case F2_LINEEDITOR: return static_cast<LEData*>(f.Data)->Key;
    case F2_SCROLLWINDOW: return static_cast<SWData*>(f.Data)->Key;
    case F2_MOUSEBUTTON: return static_cast<MBData*>(f.Data)->Key;
    case F2_TAGITEM: return static_cast<TIData*>(f.Data)->Key;
    case F2_SELECT: return static_cast<SLData*>(f.Extra)->Key;
    case F2_LISTWINDOW: return static_cast<LWData*>(f.Data)->Key;
    case F2_CALENDAR: return static_cast<CalData*>(f.Data)->Key;
    case F2_USER: return f.Extra != nullptr ? *static_cast<const uint16_t*>(f.Extra) : 0;
    default: return 0;
  }
}

MBData* Button(const F2Field& f) {
  return f.Type == F2_MOUSEBUTTON ? static_cast<MBData*>(f.Data) : nullptr;
}

void SetColors(const F2Field& f, int16_t a, int16_t b) {
  if (!Runnable(f)) return;
  switch (f.Type) {
    case F2_LINEEDITOR: {
      auto* le = static_cast<LEData*>(f.Data);
      le->PromptColor = a, le->TextColor = b;
      break;
    }
    case F2_SCROLLWINDOW: {
      auto* sw = static_cast<SWData*>(f.Data);
      sw->NormalColor = a, sw->ReverseColor = sw->BarColor = sw->TitleColor = b;
      break;
    }
    case F2_LISTWINDOW: {
      auto* lw = static_cast<LWData*>(f.Data);
      lw->NormalColor = a, lw->ReverseColor = lw->BarColor = lw->TitleColor = b;
      break;
    }
    case F2_MOUSEBUTTON: {
      auto* mb = static_cast<MBData*>(f.Data);
      mb->NormalColor = a, mb->ReverseColor = b;
      break;
    }
    case F2_CALENDAR: {
      auto* cal = static_cast<CalData*>(f.Data);
      cal->NormalColor = a, cal->ReverseColor = b;
      break;
    }
    case F2_TAGITEM: static_cast<TIData*>(f.Data)->Color = a; break;
    case F2_SELECT: static_cast<SLData*>(f.Extra)->Color = a; break;
    default: break;  // a user field keeps its colours
  }
}

int16_t Redraw(F2Field* fields) {
  int16_t count = 0;
  for (F2Field* f = fields; f != nullptr && f->Data != nullptr; ++f, ++count) {
    Send(DRAW, *f);
    if (f->Check == nullptr) f->Check = F2_DefaultCheck;
  }
  return count;
}

int16_t CallCheck(F2Info& info, int16_t n) {
  FieldCheck check = info.FieldArray[n].Check;
  return check != nullptr ? check(&info) : F2_STAY;
}

// Every field's check as on a Tab: F2_LEAVE when all accept, else F2_STAY
// with Index on the first that refused.
int16_t Validate(F2Info& info) {
  int16_t saved = info.Index;
  for (int16_t i = 0; i < info.Count; ++i) {
    info.Index = i;
    info.Message = EXIT_KEY;
    info.Key = K_TAB;
    if (info.FieldArray[i].Check != nullptr && info.FieldArray[i].Check(&info) == F2_STAY) {
      info.Index = i;
      return F2_STAY;
    }
  }
  info.Index = saved;
  return F2_LEAVE;
}

// The first field that claims the pending press, or -1.
int16_t ClickedField(F2Info& info) {
  for (int16_t i = 0; i < info.Count; ++i) {
    info.Message = Send(MOUSE_CHECK, info.FieldArray[i], MOUSE_EVENT);
    if (info.Message == MOUSE_INSIDE) return i;
  }
  return -1;
}

int16_t Wrap(int16_t n, int16_t count) { return n > count - 1 ? 0 : n < 0 ? int16_t(count - 1) : n; }

// One turn of field n: Message and Key describe it.  False when the field
// could not run (no element, or an element with nothing in it).
bool Turn(F2Info& info, int16_t n) {
  F2Field* fields = info.FieldArray;
  F2Field& f = fields[n];
  if (MBData* mb = Button(f); mb != nullptr) {
    mb->Active = 1;
    Send(DRAW, f);
  }
  info.Message = Send(ACTIVE, f, NO_ITEMS);
  info.Key = LastKey(f);
  if (f.Type == F2_LINEEDITOR && Runnable(f)) {
    int16_t mode = static_cast<LEData*>(f.Data)->InsertMode;
    for (int16_t i = 0; i < info.Count; ++i)
      if (fields[i].Type == F2_LINEEDITOR && Runnable(fields[i])) static_cast<LEData*>(fields[i].Data)->InsertMode = mode;
  }
  return info.Message != NO_ITEMS;
}

void Active(F2Info& info) {
  if (info.FieldArray == nullptr || info.Count <= 0) {
    info.Message = NO_ITEMS;
    return;
  }
  PushCursor();
  CursorOn();
  int16_t n = Wrap(info.Index, info.Count);
  info.Index = n;
  info.Message = START_FIELD;
  CallCheck(info, n);
  // Turns in a row that no element took; as many as there are fields
  // means no field can ever take input, and the form would spin.
  int16_t idle = 0;
  for (int16_t d = 0; d != F2_LEAVE;) {
    bool ran = Turn(info, n);
    d = CallCheck(info, n);
    if (MBData* mb = Button(info.FieldArray[n]); mb != nullptr && d != F2_STAY) Send(DRAW, info.FieldArray[n]);
    switch (d) {
      case F2_VALIDATE: d = Validate(info); n = info.Index; break;
      case F2_NEXT: ++n; break;
      case F2_PREVIOUS: --n; break;
      case F2_GOTO: n = info.Index; break;
      case F2_GOTO_LEAVE: n = info.Index; d = F2_LEAVE; break;
      default: break;
    }
    if (d == F2_STAY || d == F2_GOTO) {
      MSE_LPress.Store(0);
    } else if (info.Message == MOUSE_EVENT) {
      int16_t hit = ClickedField(info);
      if (hit >= 0)
        n = hit;
      else
        MSE_LPress.Store(0);  // a press on no field: nobody will take it
    }
    info.Index = n = Wrap(n, info.Count);
    idle = ran ? 0 : int16_t(idle + 1);
    if (idle > info.Count && d != F2_LEAVE) {
      info.Message = NO_ITEMS;
      break;
    }
  }
  PopCursor();
}

}  // namespace

void F2_SetUserFunc(F2UserFunc func) { user_func = func; }

int16_t F2_DefaultCheck(F2Info* info) {
  if (info == nullptr || info->FieldArray == nullptr || info->Index < 0 || info->Index >= info->Count) return F2_STAY;
  const F2Field& f = info->FieldArray[info->Index];
  MBData* mb = Runnable(f) ? Button(f) : nullptr;
  int16_t d = F2_STAY;
  switch (info->Message) {
    case EXIT_KEY:
      if (info->Key == K_ESC) d = F2_LEAVE;
      else if (info->Key == K_SHIFT_TAB) d = F2_PREVIOUS;
      else if (mb != nullptr && IsEnter(info->Key)) d = F2_LEAVE;
      else if (info->Key == K_TAB || IsEnter(info->Key)) d = F2_NEXT;
      break;
    case MOUSE_EVENT: d = F2_ROUTE_CLICK; break;
    case ILLEGAL_KEY:
      if (tazu::dialog::InKeyList(kBack, info->Key)) d = F2_PREVIOUS;
      else if (tazu::dialog::InKeyList(kOn, info->Key)) d = F2_NEXT;
      break;
    case MOUSE_SELECT: d = F2_LEAVE; break;
    case BUFFER_END:
      if (f.Type == F2_LINEEDITOR) d = F2_NEXT;  // a full field passes on
      break;
    case NO_ITEMS: d = F2_NEXT; break;  // nothing to do here: on to the next field
    default: break;
  }
  if (mb != nullptr && d != F2_STAY) mb->Active = 0;
  return d;
}

F2Info* Fields2(int16_t msg, F2Field* fields, F2Info* info, int16_t a, int16_t b) {
  if (info == nullptr) return info;
  switch (msg) {
    case INIT:
    case RESET:
      *info = F2Info{};
      info->FieldArray = fields;
      break;
    case DRAW:
      info->Index = 0;
      info->Count = 0;
      for (F2Field* f = fields; f != nullptr && f->Data != nullptr; ++f, ++info->Count) Send(RESET, *f);
      info->Count = Redraw(fields);
      break;
    case REDRAW:
      info->Count = Redraw(fields);
      break;
    case ACTIVE:
      Active(*info);
      break;
    case VALIDATE:
      if (info->FieldArray != nullptr) Validate(*info);
      break;
    case SET_COLORS:
      for (F2Field* f = fields; f != nullptr && f->Data != nullptr; ++f) SetColors(*f, a, b);
      break;
    default:
      break;
  }
  return info;
}
