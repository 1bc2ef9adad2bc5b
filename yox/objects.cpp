// The Source menu: what a marked block is (a menu, a field of the form, a
// window, a box), the settings of the menu and the form, the objects shown
// by outlines, the screen tried as its program runs it, and its source
// written.  A menu's items and a form's fields are drawn into the design
// in their colours when they are marked, so that the design is what the
// program shows.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "design_file.h"
#include "editor.h"
#include "source.h"
#include "tazu.h"
#include "tazukeys.h"

namespace yox {

namespace {

bool Blank(const Design& d, int row, int col) { return d.Char(row, col) == ' '; }

// The default bar: the items' colour with its foreground and background
// swapped, as the show's menu has green on black under a black on green
// bar.
uint8_t BarFor(uint8_t normal) { return uint8_t((normal & 0x07) << 4 | (normal >> 4 & 0x07)); }

// Draws the menu's items and the form's fields into the design as the
// program draws them.
void DrawInput(Editor& ed) {
  PutDesign(ed.design);
  ScreenInput(ed.design).Draw();
  TakeDesign(ed.design);
}

// A message of any length in the message box's lines of at most 38
// characters.
std::string Wrapped(const std::string& text) {
  constexpr size_t kWidth = 38;
  std::string out, line;
  size_t from = 0;
  while (from < text.size()) {
    size_t to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    const std::string word = text.substr(from, to - from);
    if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    from = to + 1;
  }
  return out + line;
}

// The character classes a field takes, as the list offers them: each by
// its first letter.
struct ClassChoice {
  const char* text;
  uint16_t bits;
};
constexpr ClassChoice kClasses[] = {
    {"Any character         CC_ANY", CC_ANY},
    {"Letters               CC_LETTER", CC_LETTER},
    {"Capitals              CC_LETTER|CC_CAPITAL", CC_LETTER | CC_CAPITAL},
    {"Words and punctuation CC_LETTER|CC_PUNCT", CC_LETTER | CC_PUNCT},
    {"Mixed letters, digits CC_LETTER|CC_DIGIT", CC_LETTER | CC_DIGIT},
    {"Digits                CC_DIGIT", CC_DIGIT},
    {"Numbers (+ - .)       CC_DIGIT|CC_NUMERIC", CC_DIGIT | CC_NUMERIC},
    {"Exponents (+ - . E)   CC_DIGIT|CC_EXPONENT", CC_DIGIT | CC_EXPONENT},
    {"File names            CC_FILENAME", CC_FILENAME},
    {"Paths                 CC_PATH", CC_PATH},
};

// The keys a form may end on, each by its first letter or digit.
struct KeyChoice {
  const char* text;
  uint16_t key;
};
constexpr KeyChoice kExitKeys[] = {
    {"Esc", K_ESC}, {"Enter", K_ENTER}, {"1 F1", K_F1},  {"2 F2", K_F2},   {"3 F3", K_F3},   {"4 F4", K_F4},
    {"5 F5", K_F5}, {"6 F6", K_F6},     {"7 F7", K_F7},  {"8 F8", K_F8},   {"9 F9", K_F9},   {"0 F10", K_F10},
    {"F11", K_F11}, {"F12", K_F12},     {"PgUp", K_PGUP}, {"PgDn", K_PGDN},
};

int Choose(const std::vector<const char*>& texts) {
  std::vector<const char*> items = texts;
  items.push_back(nullptr);
  size_t width = 0;
  for (const char* t : texts) width = std::max(width, std::strlen(t));
  const int16_t row = int16_t(std::max(0, (VideoInfo.Rows - int(texts.size()) - 2) / 2));
  const int16_t col = int16_t(std::max(0, (VideoInfo.Columns - int(width) - 4) / 2));
  return PopMenu(g_look.normal, g_look.reverse, g_look.highlight, row, col, items.data());
}

// The hot letters of the menu, for a message: "L S P N E".
std::string HotLetters(const MenuObject& m) {
  std::string s;
  for (const MenuEntry& e : m.items) s += (s.empty() ? "" : " ") + std::string(1, e.hot ? char(e.hot) : '-');
  return s;
}

std::string Hex(int v) {
  static const char kDigits[] = "0123456789ABCDEF";
  return std::string{kDigits[v >> 4 & 0x0F], kDigits[v & 0x0F]};
}

// The menu's colours and the hot letter of the item at the cursor.
void MenuSettings(Editor& ed) {
  MenuObject& m = ed.design.menu;
  if (m.items.empty()) {
    Tell("Mark the block of the items first,\nthen Source, Menu: each of its rows\nwith a text is an item.");
    return;
  }
  const std::string texts[] = {"Items color       " + Hex(m.normal), "Hot letters color " + Hex(m.hot),
                               "Bar color         " + Hex(m.bar), "Hot letter of the item at the cursor",
                               "Remove the menu"};
  const int choice = Choose({texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(),
                             texts[4].c_str()});
  if (choice >= 1 && choice <= 3) {
    uint8_t* colour = choice == 1 ? &m.normal : choice == 2 ? &m.hot : &m.bar;
    const int picked = ChooseColour(*colour);
    if (picked < 0) return;
    Remember(ed);
    *colour = uint8_t(picked);
    DrawInput(ed);
  } else if (choice == 4) {
    const auto on = std::find_if(m.items.begin(), m.items.end(), [&](const MenuEntry& e) {
      return e.row == ed.row && ed.col >= e.col && ed.col < e.col + e.length;
    });
    if (on == m.items.end()) {
      Tell("Put the cursor on an item\nof the menu first.");
      return;
    }
    const size_t index = size_t(on - m.items.begin());
    const int ch = AskChar(ed, "The hot letter of this item?\n(a character of its text)");
    if (ch < 0) return;
    if (CellText(ed.design, on->row, on->col, on->length).find(char(ch)) == std::string::npos) {
      Tell("That character is not in\nthe item's text.");
      return;
    }
    Remember(ed);
    ed.design.menu.items[index].hot = uint8_t(ch);
    DrawInput(ed);
  } else if (choice == 5) {
    Remember(ed);
    ed.design.menu = {};
  }
}

// A box's frame type read from the cells on its edges: the type Box draws
// them with in the colour of its top left corner, or -1.
int FrameOf(const Design& d, const Rect& b) {
  for (int16_t type = 0; type < 12; ++type) {
    Design drawn = d;
    PutDesign(d);
    Box(d.Attr(b.top, b.left), type, b.top, b.left, b.bottom, b.right);
    TakeDesign(drawn);
    if (drawn == d) return type;
  }
  return -1;
}

}  // namespace

void MarkMenu(Editor& ed) {
  if (!ed.marked) {
    MenuSettings(ed);
    return;
  }
  Design& d = ed.design;
  if (!d.form.fields.empty()) {
    Tell("The screen has a form: it takes its\ninput with a menu or with a form,\nnot both.");
    return;
  }
  const Rect b = ed.block;
  const bool fresh = d.menu.items.empty();
  std::vector<MenuEntry> items;
  for (int16_t row = b.top; row <= b.bottom; ++row) {
    int first = b.left, last = b.right;
    while (first <= b.right && Blank(d, row, first)) ++first;
    if (first > b.right) continue;
    while (Blank(d, row, last)) --last;
    items.push_back({row, int16_t(first), int16_t(last - first + 1), d.Char(row, first)});
  }
  if (items.empty()) {
    Tell("The block holds no text: each of\nits rows with a text is an item.");
    return;
  }
  Remember(ed);
  MenuObject& m = d.menu;
  if (fresh) {
    // The colours are the first item's: its text, its first letter.
    const MenuEntry& e = items[0];
    m.normal = d.Attr(e.row, e.col + e.length - 1);
    m.hot = d.Attr(e.row, e.col);
    m.bar = BarFor(m.normal);
  }
  for (MenuEntry& e : items) {
    // Blanks beside the text in the items' colour are the item's too, so
    // that the bar is as wide as they are.
    while (e.col > b.left && Blank(d, e.row, e.col - 1) && d.Attr(e.row, e.col - 1) == m.normal) --e.col, ++e.length;
    while (e.col + e.length <= b.right && Blank(d, e.row, e.col + e.length) && d.Attr(e.row, e.col + e.length) == m.normal)
      ++e.length;
    std::erase_if(m.items, [&](const MenuEntry& o) {
      return o.row == e.row && o.col < e.col + e.length && e.col < o.col + o.length;
    });
    m.items.push_back(e);
  }
  std::sort(m.items.begin(), m.items.end(),
            [](const MenuEntry& x, const MenuEntry& y) { return x.row != y.row ? x.row < y.row : x.col < y.col; });
  DrawInput(ed);
  Unmark(ed);
  Notice(("A menu of " + std::to_string(m.items.size()) + " items:\n" + HotLetters(m)).c_str());
}

void MarkField(Editor& ed) {
  if (!NeedBlock(ed)) return;
  Design& d = ed.design;
  if (!d.menu.items.empty()) {
    Tell("The screen has a menu: it takes its\ninput with a menu or with a form,\nnot both.");
    return;
  }
  const Rect b = ed.block;
  if (b.Rows() != 1) {
    ErrorBox(kErrNotAField);
    return;
  }
  // The field: the cells at the block's right end in the colour of its
  // last one; the label: what is before it, from the block's start.
  const int16_t row = b.top;
  const uint8_t field_colour = d.Attr(row, b.right);
  int16_t start = b.right;
  while (start > b.left && d.Attr(row, start - 1) == field_colour) --start;
  int16_t label_end = int16_t(start - 1);
  while (label_end >= b.left && Blank(d, row, label_end)) --label_end;
  FieldObject f{row, b.left, int16_t(label_end - b.left + 1), row, start, int16_t(b.right - start + 1), CC_ANY, ""};
  if (f.label_length <= 0) f.label_row = row, f.label_col = start, f.label_length = 0;
  const std::string label = CellText(d, row, f.label_col, f.label_length);
  FormObject& form = d.form;
  // Marked again, a field is changed: the one it overlaps goes.
  const auto overlaps = [&](const FieldObject& o) { return o.row == row && o.col <= b.right && b.left < o.col + o.length; };
  const auto old = std::find_if(form.fields.begin(), form.fields.end(), overlaps);
  char name[kNameSize] = {};
  std::strncpy(name, (old != form.fields.end() ? old->name : BufferName(label, int(form.fields.size()) + 1)).c_str(),
               kNameSize - 1);
  for (;;) {
    if (!AskText(" The field's buffer ", "Name:", CC_FILENAME, name)) return;
    std::string fault = NameFault(name);
    if (fault.empty())
      for (const FieldObject& o : form.fields)
        if (!overlaps(o) && o.name == name) fault = "another field's buffer is " + o.name;
    if (fault.empty()) break;
    Tell(Wrapped(fault).c_str());
  }
  std::vector<const char*> texts;
  for (const ClassChoice& c : kClasses) texts.push_back(c.text);
  const int choice = Choose(texts);
  if (choice < 1) return;
  f.name = name;
  f.char_class = kClasses[choice - 1].bits;
  Remember(ed);
  FormObject& now = form;
  if (now.fields.empty()) {
    now.label_colour = f.label_length ? d.Attr(row, label_end) : d.background;
    now.field_colour = field_colour;
    if (now.exit_keys.empty()) now.exit_keys = {kDefaultExitKey};
  }
  std::erase_if(now.fields, overlaps);
  now.fields.push_back(f);
  std::sort(now.fields.begin(), now.fields.end(),
            [](const FieldObject& x, const FieldObject& y) { return x.row != y.row ? x.row < y.row : x.col < y.col; });
  DrawInput(ed);
  Unmark(ed);
}

void MarkWindow(Editor& ed) {
  if (!NeedBlock(ed)) return;
  const Rect b = ed.block;
  Remember(ed);
  Design& d = ed.design;
  // It is cleared in the colour of most of its blanks.
  int counts[256] = {};
  for (int row = b.top; row <= b.bottom; ++row)
    for (int col = b.left; col <= b.right; ++col)
      if (Blank(d, row, col)) ++counts[d.Attr(row, col)];
  const int most = int(std::max_element(std::begin(counts), std::end(counts)) - std::begin(counts));
  std::erase_if(d.windows, [&](const WindowObject& w) { return w.area == b; });
  d.windows.push_back({b, counts[most] ? uint8_t(most) : d.background});
  Unmark(ed);
}

void MarkBox(Editor& ed) {
  if (!NeedBlock(ed)) return;
  const Rect b = ed.block;
  const int type = FrameOf(ed.design, b);
  if (type < 0) {
    BoxBlock(ed);  // no frame there yet: one is drawn, and remembered
    return;
  }
  Remember(ed);
  std::vector<BoxObject>& boxes = ed.design.boxes;
  std::erase_if(boxes, [&](const BoxObject& o) { return o.area == b; });
  boxes.push_back({b, int16_t(type), ed.design.Attr(b.top, b.left), -1});
}

void RemoveObjects(Editor& ed) {
  Rect area = ed.marked ? ed.block : Rect{ed.row, ed.col, ed.row, ed.col};
  const Design before = ed.design;
  Design d = ed.design;
  // Under the cursor: every object that holds it.
  if (!ed.marked) {
    std::erase_if(d.boxes, [&](const BoxObject& o) { return o.area.Holds(area); });
    std::erase_if(d.windows, [&](const WindowObject& o) { return o.area.Holds(area); });
    std::erase_if(d.menu.items, [&](const MenuEntry& e) { return e.row == ed.row && ed.col >= e.col && ed.col < e.col + e.length; });
    std::erase_if(d.form.fields, [&](const FieldObject& f) {
      return (f.row == ed.row && ed.col >= f.col && ed.col < f.col + f.length) ||
             (f.label_row == ed.row && ed.col >= f.label_col && ed.col < f.label_col + f.label_length);
    });
    if (d.menu.items.empty()) d.menu = {};
    if (d.form.fields.empty()) d.form = {};
  } else {
    ClearObjects(d, area);
  }
  if (d == before) {
    Tell(ed.marked ? "No object lies wholly\ninside the block." : "No object is under\nthe cursor.");
    return;
  }
  Remember(ed);
  ed.design = std::move(d);
  Unmark(ed);
}

void ToggleOutlines(Editor& ed) { ed.outlines = !ed.outlines; }

void NameScreen(Editor& ed) {
  char name[kNameSize] = {};
  std::strncpy(name, ed.design.screen_name.c_str(), kNameSize - 1);
  for (;;) {
    if (!AskText(" The screen's function ", "Name:", CC_FILENAME, name)) return;
    const std::string fault = NameFault(name);
    if (fault.empty()) break;
    Tell(Wrapped(fault).c_str());
  }
  if (ed.design.screen_name == name) return;
  Remember(ed);
  ed.design.screen_name = name;
}

void ChooseExitKeys(Editor& ed) {
  if (ed.design.form.fields.empty()) {
    Tell("Mark a field first: the keys end\nthe form that reads the fields.");
    return;
  }
  std::vector<const char*> items;
  std::vector<uint8_t> tags;
  for (const KeyChoice& k : kExitKeys) {
    items.push_back(k.text);
    const std::vector<uint16_t>& keys = ed.design.form.exit_keys;
    tags.push_back(std::find(keys.begin(), keys.end(), k.key) != keys.end());
  }
  items.push_back(nullptr);
  const int16_t row = int16_t(std::max(0, (VideoInfo.Rows - int(std::size(kExitKeys)) - 2) / 2));
  const int16_t count =
      TagMenu(g_look.normal, g_look.reverse, g_look.highlight, row, int16_t(VideoInfo.Columns / 2 - 5), items.data(),
              tags.data());
  if (count < 0) return;
  if (count == 0) {
    Tell("A form needs a key that ends it:\nthe keys are as they were.");
    return;
  }
  std::vector<uint16_t> keys;
  for (size_t i = 0; i < tags.size(); ++i)
    if (tags[i]) keys.push_back(kExitKeys[i].key);
  if (keys == ed.design.form.exit_keys) return;
  Remember(ed);
  ed.design.form.exit_keys = keys;
}

void TryScreen(Editor& ed) {
  PushCursor();
  PutDesign(ed.design);
  ScreenInput input(ed.design);
  std::string said;
  if (input.Menu()) {
    CursorOff();
    const int choice = input.Run();
    said = "MouseMenu answered " + std::to_string(choice) + ".";
    if (choice >= 1) {
      const MenuEntry& e = ed.design.menu.items[size_t(choice - 1)];
      said += "\n(" + CellText(ed.design, e.row, e.col, e.length) + ")";
    }
  } else if (input.Form()) {
    // Only its keys end a form, Esc too when it is one of them.
    std::string keys;
    for (uint16_t k : ed.design.form.exit_keys) keys += (keys.empty() ? "" : " ") + KeyText(k);
    Tell(("Fill in the form: it ends on\n" + keys + ".").c_str());
    PutDesign(ed.design);
    const int key = input.Run();
    said = "Fields ended on " + KeyText(uint16_t(key)) + ".";
    const std::vector<std::string> texts = input.Texts();
    for (size_t i = 0; i < texts.size() && i < 3; ++i) said += "\n" + ed.design.form.fields[i].name + ": " + texts[i];
  } else {
    CursorOff();
    GetKey();
    said = "The screen takes no input:\nmark a menu or a field.";
  }
  PopCursor();
  Tell(said.c_str());
}

void GenerateProgram(Editor& ed) {
  // Beside the design, named after the screen.
  const std::string dir = DesignDirectory(ed);
  char name[kNameSize] = {};
  std::string base = ed.design.screen_name.substr(0, 8);
  for (char& c : base) c = char(std::toupper(static_cast<unsigned char>(c)));
  std::strncpy(name, (dir + base + ".C").c_str(), kNameSize - 1);
  if (!AskName(" Generate the source ", name)) return;
  AddExtension(name, "C", kNameSize);
  const bool with_main = Ask("Add a main that runs\nit on the virtual PC?", false);
  const Source source = GenerateSource(ed.design, with_main);
  if (!source.refusal.empty()) {
    Tell(Wrapped("No source: " + source.refusal + ".").c_str());
    return;
  }
  if (WriteAs(name, source.text.data(), source.text.size(), true))
    Notice((std::string("Written:\n") + name).c_str());
}

void MoveObjects(Design& d, const Rect& from, int rows, int cols, bool copy) {
  if (rows == 0 && cols == 0) return;
  const Rect to{int16_t(from.top + rows), int16_t(from.left + cols), int16_t(from.bottom + rows),
                int16_t(from.right + cols)};
  const auto moved = [&](Rect r) {
    return Rect{int16_t(r.top + rows), int16_t(r.left + cols), int16_t(r.bottom + rows), int16_t(r.right + cols)};
  };
  // What lay wholly where the block goes is painted over.
  const Design before = d;
  ClearObjects(d, to);
  for (const BoxObject& o : before.boxes)
    if (from.Holds(o.area)) {
      if (!copy) std::erase(d.boxes, o);
      d.boxes.push_back({moved(o.area), o.type, o.colour, o.shadow});
    }
  for (const WindowObject& o : before.windows)
    if (from.Holds(o.area)) {
      if (!copy) std::erase(d.windows, o);
      d.windows.push_back({moved(o.area), o.colour});
    }
  if (copy) return;
  for (MenuEntry& e : d.menu.items)
    if (from.Holds(Rect{e.row, e.col, e.row, int16_t(e.col + e.length - 1)})) e.row = int16_t(e.row + rows), e.col = int16_t(e.col + cols);
  for (FieldObject& f : d.form.fields)
    if (from.Holds(Rect{f.row, f.col, f.row, int16_t(f.col + f.length - 1)}) &&
        (f.label_length == 0 || from.Holds(Rect{f.label_row, f.label_col, f.label_row, int16_t(f.label_col + f.label_length - 1)}))) {
      f.row = int16_t(f.row + rows), f.col = int16_t(f.col + cols);
      f.label_row = int16_t(f.label_row + rows), f.label_col = int16_t(f.label_col + cols);
    }
}

void ClearObjects(Design& d, const Rect& area) {
  std::erase_if(d.boxes, [&](const BoxObject& o) { return area.Holds(o.area); });
  std::erase_if(d.windows, [&](const WindowObject& o) { return area.Holds(o.area); });
  std::erase_if(d.menu.items, [&](const MenuEntry& e) { return area.Holds(Rect{e.row, e.col, e.row, int16_t(e.col + e.length - 1)}); });
  std::erase_if(d.form.fields, [&](const FieldObject& f) { return area.Holds(Rect{f.row, f.col, f.row, int16_t(f.col + f.length - 1)}); });
  if (d.menu.items.empty()) d.menu = {};
  if (d.form.fields.empty()) d.form = {};
}

void Outline(Design& shown) {
  // Each kind in a colour of its own (on monochrome reverse, labels bright).
  const bool colour = g_look.colour;
  const auto paint = [&](const Rect& r, uint8_t attr, bool edges) {
    for (int row = std::max<int>(r.top, 0); row <= r.bottom && row < shown.rows; ++row)
      for (int col = std::max<int>(r.left, 0); col <= r.right && col < shown.columns; ++col)
        if (!edges || row == r.top || row == r.bottom || col == r.left || col == r.right) shown.Attr(row, col) = attr;
  };
  for (const WindowObject& w : shown.windows) paint(w.area, colour ? 0x6F : 0x70, true);
  for (const BoxObject& b : shown.boxes) paint(b.area, colour ? 0x5F : 0x70, true);
  for (const MenuEntry& e : shown.menu.items) paint({e.row, e.col, e.row, int16_t(e.col + e.length - 1)}, colour ? 0x3F : 0x70, false);
  for (const FieldObject& f : shown.form.fields) {
    if (f.label_length) paint({f.label_row, f.label_col, f.label_row, int16_t(f.label_col + f.label_length - 1)}, colour ? 0x4E : 0x0F, false);
    paint({f.row, f.col, f.row, int16_t(f.col + f.length - 1)}, colour ? 0x4F : 0x70, false);
  }
}

}  // namespace yox
