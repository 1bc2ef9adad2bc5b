// The source file of a design: what is refused, the data of its objects,
// the screen's function as its plan draws it, and the main to run it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "design_file.h"
#include "editor.h"
#include "source.h"
#include "source_plan.h"
#include "tazu.h"
#include "tazukeys.h"

namespace yox {

namespace {

constexpr const char* kLibraryNames[] = {
#include "library_names.inc"
};

// The names the source gives its own data.
constexpr const char* kDataNames[] = {"Items", "InputFields", "ExitKeys", "Answer", "Run"};

bool DataName(const std::string& name) {
  if (std::find(std::begin(kDataNames), std::end(kDataNames), name) != std::end(kDataNames)) return true;
  // Title, Title2 ..., Paint1 ..., Window1, Window1Toggle ...
  for (std::string_view stem : {"Title", "Paint", "Window"}) {
    if (name.rfind(stem, 0) != 0) continue;
    std::string_view rest = std::string_view(name).substr(stem.size());
    if (stem == "Window" && rest.size() > 6 && rest.substr(rest.size() - 6) == "Toggle") rest.remove_suffix(6);
    if (std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  }
  return false;
}

// MouseMenu draws its count as a signed byte.
constexpr size_t kMostMenuItems = 127;

// The keys a form's exit key list names, as tazukeys.h calls them.
struct NamedKeyWord {
  uint16_t key;
  const char* name;
};
constexpr NamedKeyWord kKeyNames[] = {
    {K_ESC, "K_ESC"},   {K_ENTER, "K_ENTER"}, {K_F1, "K_F1"},     {K_F2, "K_F2"},     {K_F3, "K_F3"},
    {K_F4, "K_F4"},     {K_F5, "K_F5"},       {K_F6, "K_F6"},     {K_F7, "K_F7"},     {K_F8, "K_F8"},
    {K_F9, "K_F9"},     {K_F10, "K_F10"},     {K_F11, "K_F11"},   {K_F12, "K_F12"},   {K_PGUP, "K_PGUP"},
    {K_PGDN, "K_PGDN"},
};

bool NamedKey(uint16_t key) { return KeyText(key)[0] == 'K'; }

// The character classes as the source writes them: CC_LETTER | CC_CAPITAL.
std::string ClassText(uint16_t bits) {
  static constexpr const char* kNames[] = {"CC_ANY",     "CC_LETTER", "CC_DIGIT", "CC_CAPITAL",
                                           "CC_NUMERIC", "CC_FILENAME", "CC_SPANISH", "CC_PUNCT",
                                           "CC_PATH",    "CC_WILDPATH", "CC_EXPONENT"};
  std::string s;
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (bits & (1u << i)) s += (s.empty() ? "" : " | ") + std::string(kNames[i]);
  return s;
}

std::string At(int row, int col) { return "row " + std::to_string(row) + ", column " + std::to_string(col); }

// Why the design cannot be written as a program, or "".
std::string Refusal(const Design& d) {
  if (const std::string fault = NameFault(d.screen_name); !fault.empty()) return "the screen's name: " + fault;
  if (DataName(d.screen_name)) return "the screen's name " + d.screen_name + " is a name the source gives its data";
  const MenuObject& m = d.menu;
  const FormObject& f = d.form;
  if (!m.items.empty() && !f.fields.empty())
    return "a screen takes its input with one object: the menu or the form, not both";
  if (m.items.size() > kMostMenuItems)
    return "a menu of " + std::to_string(m.items.size()) + " items: MouseMenu takes " +
           std::to_string(kMostMenuItems) + " at most";
  for (const MenuEntry& e : m.items)
    if (e.col + e.length > d.columns) return "the menu's item at " + At(e.row, e.col) + " runs past its row's end";
  if (!f.fields.empty() && f.exit_keys.empty()) return "the form has no key that ends it (Source, Exit keys)";
  std::vector<std::string> names{d.screen_name};
  for (const FieldObject& field : f.fields) {
    const std::string which = "the field " + field.name + " at " + At(field.row, field.col);
    if (field.col + field.length > d.columns)
      return which + " is " + std::to_string(field.length) + " characters long and runs past its row's end (column " +
             std::to_string(d.columns - 1) + ")";
    if (field.label_col + field.label_length > d.columns) return which + " has a label that runs past its row's end";
    if (const std::string fault = NameFault(field.name); !fault.empty()) return which + ": " + fault;
    if (DataName(field.name) || std::find(names.begin(), names.end(), field.name) != names.end())
      return which + ": the source names something else " + field.name + " already";
    names.push_back(field.name);
  }
  return "";
}

// Columns of a table of initialisers, each as wide as its widest entry:
// "  { 8, 34, \"Load File\", 'L'},".
std::string Table(const std::vector<std::vector<std::string>>& rows, const std::vector<bool>& right) {
  std::vector<size_t> width;
  for (const auto& row : rows)
    for (size_t i = 0; i < row.size(); ++i) {
      if (width.size() <= i) width.push_back(0);
      width[i] = std::max(width[i], row[i].size() + (i + 1 < row.size() ? 1 : 0));
    }
  std::string out;
  for (size_t r = 0; r < rows.size(); ++r) {
    std::string line = "  {";
    for (size_t i = 0; i < rows[r].size(); ++i) {
      std::string cell = rows[r][i] + (i + 1 < rows[r].size() ? "," : "");
      const std::string pad(width[i] - cell.size(), ' ');
      line += i > 0 ? " " : "";
      line += right[i] ? pad + cell : cell + (i + 1 < rows[r].size() ? pad : "");
    }
    out += line + "}" + (r + 1 < rows.size() ? "," : "") + "\n";
  }
  return out;
}

// One declaration of names after a type, wrapped where a line would get long.
std::string Declaration(const std::string& type, const std::vector<std::string>& names) {
  std::string out, line = type + " ";
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string item = names[i] + (i + 1 < names.size() ? "," : ";");
    if (line.size() + item.size() > 78 && line.size() > type.size() + 1) {
      out += line + "\n";
      line = std::string(type.size() + 1, ' ');
    }
    line += item + (i + 1 < names.size() ? " " : "");
  }
  return out + line + "\n";
}

std::string DumpArray(const Call& call) {
  const int rows = int(std::count(call.dump.begin(), call.dump.end(), uint8_t(0x0A))) + 1;
  std::string out = "static const uint8_t " + call.name + "[" + std::to_string(call.dump.size()) + "] = {\n";
  // A row of the painting a line, its end (0x0A) on it; 0x00 ends it.
  size_t i = 0;
  for (int r = 0; r < rows; ++r) {
    std::string line = " ";
    while (i < call.dump.size() && call.dump[i] != 0x0A && call.dump[i] != 0x00) {
      line += " " + Hex2(call.dump[i]) + "," + Hex2(call.dump[i + 1]) + ",";
      i += 2;
    }
    if (r + 1 < rows) {
      line += " 0x0A,";
      ++i;
    }
    out += line + "\n";
  }
  return out + "  0x00\n};\n";
}

std::string Text(const Design& d, const ScreenPlan& plan, bool with_main) {
  const MenuObject& m = d.menu;
  const FormObject& f = d.form;
  const ScreenInput input(d);
  const bool keys = std::any_of(f.exit_keys.begin(), f.exit_keys.end(), NamedKey);
  const TextMode* mode = FindMode(d.bios_mode, d.rows, d.columns);
  std::string out = "/* " + d.screen_name + ": a screen designed with YOX, " + (mode ? mode->name : "") + ". */\n";
  if (!plan.mode.empty())
    out += "/* It is drawn on a screen of that mode, which the program sets before it\n   draws it: " +
           plan.mode[0].Line() + " */\n";
  out += "#include <tazu.h>\n";
  if (keys) out += "#include <tazukeys.h>\n";
  out += "\n";

  // The data: titles, arrays of painting, windows, then the input's.
  std::string data;
  for (const Call& call : plan.calls)
    if (call.kind == Call::Kind::kWriteScreen && !call.name.empty())
      data += "static const char *" + call.name + " = " + CString(call.text) + ";\n";
  for (const Call& call : plan.calls)
    if (call.kind == Call::Kind::kScreenDump) data += DumpArray(call);
  for (const Call& call : plan.calls)
    if (call.kind == Call::Kind::kWindow) {
      const int cells = (call.a[3] - call.a[1] + 1) * (call.a[4] - call.a[2] + 1);
      data += "static uint8_t " + call.name + "[" + std::to_string(cells) + " * 2], " + call.name + "Toggle;  /* what it covers */\n";
    }
  if (!m.items.empty()) {
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < m.items.size(); ++i) {
      const MenuEntry& e = m.items[i];
      rows.push_back({std::to_string(e.row), std::to_string(e.col),
                      CString(CellText(d, e.row, e.col, e.length)), e.hot ? CChar(e.hot) : "0"});
    }
    data += "static const MenuOpt Items[] = {\n" + Table(rows, {true, true, false, false}) + "};\n";
  }
  if (!f.fields.empty()) {
    std::vector<std::string> plain;
    std::string given;
    const std::vector<std::string> texts = input.Texts();
    for (size_t i = 0; i < f.fields.size(); ++i) {
      const std::string buffer = f.fields[i].name + "[" + std::to_string(f.fields[i].length + 1) + "]";
      if (texts[i].empty()) {
        plain.push_back(buffer);
      } else {
        given += "char " + buffer + " = " + CString(texts[i]) + ";\n";
      }
    }
    if (!plain.empty()) data += Declaration("char", plain);
    data += given + "\n";
    std::vector<std::vector<std::string>> rows;
    for (const FieldObject& field : f.fields)
      rows.push_back({std::to_string(field.label_row), std::to_string(field.label_col),
                      field.label_length ? CString(CellText(d, field.label_row, field.label_col, field.label_length))
                                         : "0",
                      std::to_string(field.row), std::to_string(field.col), std::to_string(field.length), field.name,
                      ClassText(field.char_class)});
    rows.push_back({"0", "0", "0", "0", "0", "0", "0", "0"});
    data += "static FieldDef InputFields[] = {\n" +
            Table(rows, {true, true, false, true, true, true, false, false}) + "};\n";
    std::string exits;
    for (uint16_t key : f.exit_keys) exits += KeyText(key) + ", ";
    data += "static const unsigned ExitKeys[] = {" + exits + "0};\n";
  }
  if (!data.empty()) out += data + "\n";

  // The function: its drawing, then the input, then the windows given back.
  const bool takes_input = input.Menu() || input.Form();
  std::string call;
  if (input.Menu()) {
    const Rect a = input.MenuArea();
    call = "MouseMenu(" + Hex2(m.normal) + ", " + Hex2(m.bar) + ", " + Hex2(m.hot) + ", " +
           std::to_string(m.items.size()) + ", Items, " + std::to_string(a.left) + ", " + std::to_string(a.right) +
           ", " + std::to_string(a.top) + ", " + std::to_string(a.bottom) + ")";
  } else if (input.Form()) {
    call = "Fields(" + Hex2(f.label_colour) + ", " + Hex2(f.field_colour) + ", InputFields, ExitKeys)";
  }
  const std::string& name = d.screen_name;
  out += std::string(takes_input ? "int " : "void ") + name + "(void)\n{\n";
  if (takes_input && !plan.windows.empty()) out += "  int answer;\n\n";
  for (const Call& c : plan.calls) out += "  " + c.Line() + "\n";
  if (!takes_input) {
    out += "}\n";
    if (!plan.windows.empty()) {
      out += "\n/* Gives back what the windows of " + name + " covered. */\nvoid Close" + name + "(void)\n{\n";
      for (const Call& c : plan.windows) out += "  " + c.Line() + "\n";
      out += "}\n";
    }
  } else if (plan.windows.empty()) {
    out += "  return " + call + ";\n}\n";
  } else {
    out += "  answer = " + call + ";\n";
    for (const Call& c : plan.windows) out += "  " + c.Line() + "\n";
    out += "  return answer;\n}\n";
  }

  if (!with_main) return out;
  out += "\n/* A main that runs " + name + " on the virtual PC, in this terminal or with\n"
         "   --headless --script FILE and the other options of tazudemo, and says\n"
         "   what it answered once the PC has stopped. */\n"
         "#include <stdio.h>\n#include <tazupc.h>\n\n";
  if (takes_input) out += std::string("static ") + (input.Form() ? "unsigned" : "int") + " Answer;\n\n";
  out += "static int Run(void)\n{\n";
  for (const Call& c : plan.mode) out += "  " + c.Line() + "\n";
  out += "  InitMouse(1);\n";
  if (takes_input) {
    out += "  Answer = " + name + "();\n";
  } else {
    out += "  " + name + "();\n  GetKey();\n";
    if (!plan.windows.empty()) out += "  Close" + name + "();\n";
  }
  out += "  return 0;\n}\n\nint main(int argc, char **argv)\n{\n  int code = PC_RunProgram(argc, argv, Run);\n";
  if (input.Menu()) out += "  printf(\"" + name + " answered %d\\n\", Answer);\n";
  if (input.Form()) {
    out += "  printf(\"" + name + " answered %04X\\n\", Answer);\n";
    for (const FieldObject& field : f.fields) out += "  printf(\"" + field.name + " [%s]\\n\", " + field.name + ");\n";
  }
  out += "  return code;\n}\n";
  return out;
}

}  // namespace

std::string KeyText(uint16_t key) {
  for (const NamedKeyWord& k : kKeyNames)
    if (k.key == key) return k.name;
  char s[8];
  std::snprintf(s, sizeof s, "0x%04X", key);
  return s;
}

std::string NameFault(const std::string& name) {
  if (!SourceName(name)) return "a name is a letter, then letters, digits and _, up to 31 in all";
  if (!std::isupper(static_cast<unsigned char>(name[0])) ||
      std::none_of(name.begin(), name.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
    return name + " does not begin with a capital letter and hold a small one, as Name or ZipCode does";
  if (std::find(std::begin(kLibraryNames), std::end(kLibraryNames), name) != std::end(kLibraryNames))
    return name + " is a name of the library";
  return "";
}

std::string BufferName(const std::string& label, int number) {
  std::string name;
  bool capital = true;
  for (char c : label) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) && u < 0x80) {
      if (name.empty() && std::isdigit(u)) continue;
      name += capital ? char(std::toupper(u)) : c;
      capital = false;
    } else {
      capital = true;
    }
  }
  if (name.size() > 31) name.resize(31);
  if (!NameFault(name).empty()) name = "Field" + std::to_string(number);
  return name;
}

Source GenerateSource(const Design& design, bool with_main) {
  if (std::string why = Refusal(design); !why.empty()) return {"", why};
  // Tried on the screen, which is given back as it was, and so is the
  // shadow colour YOX draws in.
  std::vector<uint8_t> screen(design.cells.size());
  uint8_t toggle = 0xFE;
  Window(0, 0, 0, int16_t(design.rows - 1), int16_t(design.columns - 1), &toggle, screen.data());
  ScreenPlan plan;
  const std::string why = PlanScreen(design, &plan);
  Window(0, 0, 0, int16_t(design.rows - 1), int16_t(design.columns - 1), &toggle, screen.data());
  SetShadowColor(g_look.shadow);
  if (!why.empty()) return {"", why};
  return {Text(design, plan, with_main), ""};
}

}  // namespace yox
