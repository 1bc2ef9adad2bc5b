// The library's reference as a document: the public declarations read from
// the installed headers, joined with the library's catalogue, and written
// as Markdown (docs/reference.md) and as one HTML page.
//
// The headers are read line by line, as their own style writes them: one
// declaration a statement, a comment block directly above it or at the end
// of its line, section rules ("// ---- title") followed by the section's
// notes.  Struct, enum and class bodies are skipped; namespaces qualify the
// names declared in them, linkage blocks (extern "C" { ... }) do not.
// Preprocessor lines are passed over, so a declaration for C and its
// redeclaration for C++ (with default arguments) are both read.
#include "reference_doc.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "catalogue.h"

namespace tazu::refdoc {
namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The line with the insides of its string and character literals blanked,
// so that what is scanned for (//, braces, ';') is code only.
std::string Blanked(const std::string& line) {
  std::string out = line;
  char quote = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    char c = out[i];
    if (!quote) {
      if (c == '"' || c == '\'') quote = c;
      continue;
    }
    if (c == quote) {
      quote = 0;
      continue;
    }
    if (c == '\\' && i + 1 < out.size()) out[i++] = ' ';
    out[i] = ' ';
  }
  return out;
}

// Splits a line into its code and the text of a trailing "//" comment.
void SplitComment(const std::string& line, std::string* code, std::string* comment) {
  size_t at = Blanked(line).find("//");
  *code = line.substr(0, at);
  *comment = at == std::string::npos ? "" : Trim(line.substr(at + 2));
}

// Brace balance of code (no comments).
int BraceBalance(const std::string& code) {
  std::string b = Blanked(code);
  return int(std::count(b.begin(), b.end(), '{') - std::count(b.begin(), b.end(), '}'));
}

bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string FirstWord(const std::string& code) {
  size_t b = code.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = b;
  while (e < code.size() && IsIdent(code[e])) ++e;
  return code.substr(b, e - b);
}

// The name a statement declares as a function, or "" when it is something
// else (a variable, a type, a constant).
std::string FunctionName(const std::string& code) {
  static const std::set<std::string> kNotFunctions = {
      "using", "typedef", "extern", "static_assert", "struct", "class", "enum",
      "union", "template", "namespace", "friend", "return"};
  if (kNotFunctions.count(FirstWord(code))) return "";
  size_t paren = code.find('(');
  if (paren == std::string::npos) return "";
  std::string before = code.substr(0, paren);
  if (before.find('=') != std::string::npos || before.find('{') != std::string::npos) return "";
  size_t e = before.find_last_not_of(" \t\n");
  if (e == std::string::npos || !IsIdent(before[e])) return "";
  size_t b = e;
  while (b > 0 && IsIdent(before[b - 1])) --b;
  std::string name = before.substr(b, e - b + 1);
  // A return type must come first: "Foo(x);" alone is a call, not a declaration.
  if (Trim(before.substr(0, b)).empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return "";
  return name;
}

// The name of "typedef R (*Name)(...);" or "using Name = R (*)(...);", or "".
std::string CallbackName(const std::string& code) {
  std::string word = FirstWord(code);
  if (word == "typedef") {
    size_t star = code.find("(*");
    if (star == std::string::npos) return "";
    size_t close = code.find(')', star);
    if (close == std::string::npos || code.find('(', close) == std::string::npos) return "";
    std::string name = Trim(code.substr(star + 2, close - star - 2));
    return !name.empty() && std::all_of(name.begin(), name.end(), IsIdent) ? name : "";
  }
  if (word != "using") return "";
  size_t eq = code.find('=');
  if (eq == std::string::npos || code.find("(*)", eq) == std::string::npos) return "";
  std::string name = Trim(code.substr(code.find("using") + 5, eq - code.find("using") - 5));
  return name;
}

}  // namespace

void ParseHeader(const std::string& file, const std::string& text, HeaderSet* set) {
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  std::vector<std::string> namespaces;
  std::vector<size_t> opened_namespaces;  // names each "namespace a::b {" pushed
  std::vector<std::string> pending;  // comment block being read
  int pending_end = -1;              // its last line, 0-based
  bool in_notes = false;             // reading the notes under a rule
  bool opened = false;               // the header's opening comment is taken
  int section = -1;
  auto qualified = [&](const std::string& name) {
    std::string q;
    for (const auto& n : namespaces) q += n + "::";
    return q + name;
  };
  auto join = [](const std::vector<std::string>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "\n" : "") + v[i];
    return s;
  };
  auto take_opening = [&]() {
    if (!opened && !pending.empty()) set->Sections.push_back({file, "", join(pending)});
    opened = true;
  };

  for (size_t i = 0; i < lines.size(); ++i) {
    std::string stripped = Trim(lines[i]);
    if (stripped.rfind("//", 0) == 0) {
      std::string c = stripped.substr(2);
      if (!c.empty() && c[0] == ' ') c.erase(0, 1);
      if (c.size() >= 3 && c.find_first_not_of('-') >= 3) {
        take_opening();
        std::string title = Trim(c.substr(c.find_first_not_of('-') == std::string::npos
                                               ? c.size()
                                               : c.find_first_not_of('-')));
        set->Sections.push_back({file, title, ""});
        section = int(set->Sections.size()) - 1;
        in_notes = true;
        pending.clear();
        continue;
      }
      if (in_notes) {
        std::string& notes = set->Sections.back().Notes;
        if (!(notes.empty() && c.empty())) notes += (notes.empty() ? "" : "\n") + c;
        continue;
      }
      pending.push_back(c);
      pending_end = int(i);
      continue;
    }
    if (stripped.empty() || stripped[0] == '#') {
      if (!pending.empty() && !opened) take_opening();
      pending.clear();
      in_notes = false;
      continue;
    }
    in_notes = false;
    opened = true;
    std::vector<std::string> leading;
    if (pending_end == int(i) - 1) leading = pending;
    pending.clear();

    // The statement: lines up to a ';' outside parentheses, or a '{'.
    size_t first = i;
    std::string code, comment;
    std::vector<std::string> trailing;
    std::vector<std::string> shown;
    int depth = 0;
    bool body = false;
    for (;; ++i) {
      std::string c, t;
      SplitComment(lines[i], &c, &t);
      if (!t.empty()) trailing.push_back(t);
      shown.push_back(c);
      code += (code.empty() ? "" : "\n") + c;
      int paren = 0;
      bool ended = Trim(code)[0] == '}';
      for (char ch : Blanked(code)) {
        if (ch == '(') ++paren;
        else if (ch == ')') --paren;
        else if (ch == '{') { body = true; ended = true; break; }
        else if (ch == ';' && paren == 0) { ended = true; break; }
      }
      if (ended || i + 1 == lines.size()) break;
    }
    std::string word = FirstWord(code);
    if (Trim(code)[0] == '}') {  // the end of a namespace
      if (!opened_namespaces.empty()) {
        namespaces.resize(namespaces.size() - opened_namespaces.back());
        opened_namespaces.pop_back();
      }
      continue;
    }
    if (body && word == "extern" &&
        (code.find("extern \"C\"") != std::string::npos || code.find("extern \"C++\"") != std::string::npos)) {
      opened_namespaces.push_back(0);  // a linkage block qualifies nothing
      continue;
    }
    if (body && word == "namespace") {
      std::string name = Trim(code.substr(code.find("namespace") + 9));
      name = Trim(name.substr(0, name.find('{')));
      size_t before = namespaces.size();
      for (size_t p; (p = name.find("::")) != std::string::npos;) {
        namespaces.push_back(name.substr(0, p));
        name.erase(0, p + 2);
      }
      namespaces.push_back(name);
      opened_namespaces.push_back(namespaces.size() - before);
      continue;
    }
    if (body) {  // skip to the body's closing brace
      depth = BraceBalance(code);
      while (depth > 0 && i + 1 < lines.size()) {
        std::string c, t;
        SplitComment(lines[++i], &c, &t);
        shown.push_back(c);
        depth += BraceBalance(c);
      }
    }
    std::string name = FunctionName(code);
    bool callback = false;
    if (name.empty()) {
      name = CallbackName(code);
      callback = true;
    }
    if (name.empty()) continue;
    // A function defined in the header is shown as written, body and all.
    std::vector<std::string> text;
    for (auto& s : shown) {
      size_t e = s.find_last_not_of(" \t");
      text.push_back(e == std::string::npos ? "" : s.substr(0, e + 1));
    }
    std::vector<std::string> all = leading;
    all.insert(all.end(), trailing.begin(), trailing.end());
    set->Declarations.push_back(
        {qualified(name), join(text), join(all), file, int(first) + 1, section, callback});
  }
}

HeaderSet ReadHeaders(const std::string& root, const std::vector<std::string>& files, std::string* error) {
  HeaderSet set;
  for (const auto& f : files) {
    std::ifstream in(root + "/" + f);
    if (!in) {
      *error = "cannot read " + root + "/" + f;
      return set;
    }
    std::stringstream s;
    s << in.rdbuf();
    ParseHeader(f, s.str(), &set);
  }
  return set;
}

// ------------------------------------------------------------ the reference

const std::vector<std::string>& HeaderFiles() {
  static const std::vector<std::string> files = {
      "include/tazu.h",          "include/tazu/video.h",   "include/tazu/keyboard.h", "include/tazu/mouse.h",
      "include/tazu/dialog.h",   "include/tazu/menu.h",    "include/tazu/boxes.h",    "include/tazu/files.h",
      "include/tazu/memory.h",   "include/tazu/time.h",    "include/tazu/util.h",     "include/tazu/runtime.h",
      "include/tazukeys.h"};
  return files;
}

Reference BuildReference(const HeaderSet& headers) {
  namespace catalogue = tazu::catalogue;
  Reference ref;
  ref.Headers = &headers;
  std::map<std::string, std::vector<const Declaration*>> functions, callbacks;
  for (const auto& d : headers.Declarations) (d.Callback ? callbacks : functions)[d.Name].push_back(&d);

  std::map<std::string, int> first_topic;
  std::set<std::string> named;
  auto add = [&](const catalogue::Function& row) {
    Entry e{row.Name, catalogue::OneLine(row.Description), row.Listed, -1, {}};
    auto f = functions.find(e.Name);
    auto c = callbacks.find(e.Name);
    if (f != functions.end()) e.Declarations = f->second;
    else if (c != callbacks.end()) e.Declarations = c->second;
    auto [it, first] = first_topic.emplace(e.Name, row.Topic);
    if (!first) e.DescribedUnder = it->second;
    else if (e.Declarations.empty()) ref.Undeclared.push_back(e.Name);
    named.insert(e.Name);
    ref.Topics[size_t(row.Topic)].Entries.push_back(e);
  };
  for (int t = 0; t < catalogue::kTopics; ++t) ref.Topics.push_back({catalogue::TopicAt(t).Name, {}});
  for (const catalogue::Function& row : catalogue::Functions())
    if (row.Listed) add(row);
  // A name that is not listed has only its one row.
  for (const catalogue::Function& row : catalogue::Functions()) {
    if (row.Listed) continue;
    if (first_topic.count(row.Name)) {
      ref.Undeclared.push_back(std::string(row.Name) + " (also in the catalogue)");
      continue;
    }
    add(row);
  }
  for (const auto& [name, decls] : functions)
    if (!named.count(name)) ref.Uncatalogued.push_back(name);
  return ref;
}

// ------------------------------------------------------------------ writing

std::string Anchors::Make(const std::string& heading) {
  std::string slug;
  for (char c : heading) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '_' || c == '-') slug += char(std::tolower(u));
    else if (c == ' ') slug += '-';
  }
  std::string anchor = slug;
  for (int n = 1; used_.count(anchor); ++n) anchor = slug + "-" + std::to_string(n);
  used_.insert(anchor);
  return anchor;
}

std::vector<Block> Blocks(const std::string& comment) {
  std::vector<Block> blocks;
  std::istringstream in(comment);
  bool gap = true;
  for (std::string line; std::getline(in, line);) {
    if (Trim(line).empty()) {
      gap = true;
      continue;
    }
    bool code = line.rfind("    ", 0) == 0;
    if (gap || blocks.back().Code != code) blocks.push_back({code, {}});
    blocks.back().Lines.push_back(code ? line.substr(4) : line);
    gap = false;
  }
  return blocks;
}

namespace {

// The document's parts, and the anchors they get, in the order of the text.
struct Layout {
  std::vector<std::string> TopicAnchors;
  std::vector<std::vector<std::string>> EntryAnchors;  // "" for second entries
  std::map<std::string, std::string> FirstAnchor;      // name -> anchor of its described entry
  std::vector<std::string> SectionAnchors;             // "" for sections without notes
  std::string NotesAnchor;
  std::string ConventionsAnchor;
};

constexpr const char* kTitle = "TAZU 3.0 library reference";
constexpr const char* kNotesTitle = "Notes of the headers";

std::string SectionHeading(const Section& s) { return s.Title.empty() ? s.File : s.Title; }

Layout Lay(const Reference& ref) {
  Layout l;
  Anchors a;
  a.Make(kTitle);
  for (const auto& t : ref.Topics) {
    l.TopicAnchors.push_back(a.Make(t.Name));
    l.EntryAnchors.emplace_back();
    for (const auto& e : t.Entries) {
      std::string anchor = e.DescribedUnder < 0 ? a.Make(e.Name) : "";
      if (!anchor.empty()) l.FirstAnchor[e.Name] = anchor;
      l.EntryAnchors.back().push_back(anchor);
    }
  }
  l.NotesAnchor = a.Make(kNotesTitle);
  for (const auto& s : ref.Headers->Sections) {
    l.SectionAnchors.push_back(s.Notes.empty() ? "" : a.Make(SectionHeading(s)));
    if (s.File == "include/tazu.h" && s.Title.empty()) l.ConventionsAnchor = l.SectionAnchors.back();
  }
  return l;
}

constexpr const char* kIntro =
    "The library's functions by topic, in the order of the demonstration's Function Reference. Each entry "
    "gives the function's one-line description (the one the Function Reference shows), its declaration as "
    "the installed header has it, the header's comment on it, and the line that declares it.";

}  // namespace

std::string MarkdownEscape(const std::string& text) {
  auto alnum = [&](size_t i) { return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])); };
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // `code` in a comment stays a code span, taken as written.
    size_t close = c == '`' ? text.find('`', i + 1) : std::string::npos;
    if (close != std::string::npos) {
      out += text.substr(i, close - i + 1);
      i = close;
      continue;
    }
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    bool escape = false;
    switch (c) {
      case '\\':  // escapes only punctuation, and ends a line with a break
        escape = next == '\0' || std::ispunct(static_cast<unsigned char>(next));
        break;
      case '<':  // starts a tag only before a letter, '/', '!' or '?'
        escape = std::isalpha(static_cast<unsigned char>(next)) || std::string("/!?").find(next) != std::string::npos;
        break;
      case '_':  // an underscore inside a word opens no emphasis
        escape = !(i > 0 && alnum(i - 1) && alnum(i + 1));
        break;
      case '`': case '*': case '[': case ']': case '|':
        escape = true;
        break;
    }
    if (escape) out += '\\';
    out += c;
  }
  // What would start a list, a heading or a rule at the start of a line.
  size_t b = out.find_first_not_of(' ');
  if (b == std::string::npos) return out;
  char first = out[b];
  bool alone = out.find_first_not_of(first, b) == std::string::npos;
  bool spaced = b + 1 == out.size() || out[b + 1] == ' ';
  if (((first == '-' || first == '+') && (spaced || alone)) || (first == '#' && (spaced || out[b + 1] == '#')) ||
      (first == '=' && alone) || first == '>')
    out.insert(b, 1, '\\');
  size_t d = b;
  while (d < out.size() && std::isdigit(static_cast<unsigned char>(out[d]))) ++d;
  if (d != b && d < out.size() && (out[d] == '.' || out[d] == ')')) out.insert(d, "\\");
  return out;
}

namespace {

void MarkdownBlocks(std::ostream& out, const std::string& comment) {
  for (const auto& b : Blocks(comment)) {
    if (b.Code) out << "```cpp\n";
    for (const auto& line : b.Lines) out << (b.Code ? line : MarkdownEscape(line)) << "\n";
    if (b.Code) out << "```\n";
    out << "\n";
  }
}

std::string Where(const Declaration& d) { return d.File + ", line " + std::to_string(d.Line); }
std::string WhereLink(const Declaration& d) { return "../" + d.File + "#L" + std::to_string(d.Line); }

}  // namespace

std::string RenderMarkdown(const Reference& ref) {
  Layout l = Lay(ref);
  const auto& sections = ref.Headers->Sections;
  std::ostringstream out;
  out << "# " << kTitle << "\n\n";
  out << "<!-- Written by tools/reference/reference_doc.cpp from the headers and the Function Reference's table: "
         "`make reference` writes it again. -->\n\n";
  out << kIntro << " The conventions that every function follows are in the notes of ["
      << "include/tazu.h](#" << l.ConventionsAnchor << ").\n\n";
  for (size_t t = 0; t < ref.Topics.size(); ++t)
    out << (t ? " · " : "") << "[" << ref.Topics[t].Name << "](#" << l.TopicAnchors[t] << ")";
  out << " · [" << kNotesTitle << "](#" << l.NotesAnchor << ")\n\n";

  for (size_t t = 0; t < ref.Topics.size(); ++t) {
    out << "## " << ref.Topics[t].Name << "\n\n";
    for (const auto& e : ref.Topics[t].Entries) {
      if (e.DescribedUnder >= 0) {
        out << "**" << MarkdownEscape(e.Name) << "**: see [" << MarkdownEscape(e.Name) << "](#"
            << l.FirstAnchor.at(e.Name) << ") under " << ref.Topics[size_t(e.DescribedUnder)].Name << ".\n\n";
        continue;
      }
      out << "### " << e.Name << "\n\n";
      out << MarkdownEscape(e.Description) << "\n\n";
      if (!e.InBrowser) out << "*Not listed by the program's Function Reference.*\n\n";
      if (e.Declarations.empty()) out << "*Not declared by the headers.*\n\n";
      for (const Declaration* d : e.Declarations) {
        out << "```cpp\n" << d->Code << "\n```\n\n";
        MarkdownBlocks(out, d->Comment);
        out << "[" << Where(*d) << "](" << WhereLink(*d) << ")";
        if (d->Section >= 0 && !l.SectionAnchors[size_t(d->Section)].empty())
          out << " · notes: [" << MarkdownEscape(sections[size_t(d->Section)].Title) << "](#"
              << l.SectionAnchors[size_t(d->Section)] << ")";
        out << "\n\n";
      }
    }
  }

  out << "## " << kNotesTitle << "\n\n";
  out << "What the headers say about a whole header or a section of one.\n\n";
  for (size_t s = 0; s < sections.size(); ++s) {
    if (l.SectionAnchors[s].empty()) continue;
    out << (sections[s].Title.empty() ? "### " : "#### ") << SectionHeading(sections[s]) << "\n\n";
    MarkdownBlocks(out, sections[s].Notes);
  }
  std::string text = out.str();
  while (text.size() > 1 && text[text.size() - 2] == '\n') text.pop_back();
  return text;
}

std::string HtmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string HtmlProse(const std::string& line) {
  std::string out;
  size_t at = 0;
  for (size_t open; (open = line.find('`', at)) != std::string::npos;) {
    size_t close = line.find('`', open + 1);
    if (close == std::string::npos) break;
    out += HtmlEscape(line.substr(at, open - at)) + "<code>" + HtmlEscape(line.substr(open + 1, close - open - 1)) +
           "</code>";
    at = close + 1;
  }
  return out + HtmlEscape(line.substr(at));
}

namespace {

void HtmlBlocks(std::ostream& out, const std::string& comment) {
  for (const auto& b : Blocks(comment)) {
    out << (b.Code ? "<pre><code>" : "<p>");
    for (size_t i = 0; i < b.Lines.size(); ++i)
      out << (i ? "\n" : "") << (b.Code ? HtmlEscape(b.Lines[i]) : HtmlProse(b.Lines[i]));
    out << (b.Code ? "</code></pre>\n" : "</p>\n");
  }
}

// The page filters the entries by name as the search box is typed into;
// "?q=NAME" fills the box when the page opens.
constexpr const char* kHtmlStyle = R"(body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em;line-height:1.4}
pre{background:#f4f4f4;padding:.5em;overflow-x:auto}
#search{font-size:1.1em;width:20em;padding:.2em}
nav a{margin-right:.8em;display:inline-block}
.entry{border-top:1px solid #ddd;margin-top:1em}
.desc{font-weight:bold}
.where{font-size:.9em}
.hidden{display:none}
)";

constexpr const char* kHtmlScript = R"(const box = document.getElementById('search');
const count = document.getElementById('count');
function filter() {
  const q = box.value.trim().toLowerCase();
  let shown = 0;
  for (const topic of document.querySelectorAll('.topic')) {
    let any = false;
    for (const e of topic.querySelectorAll('.entry')) {
      const hit = e.dataset.name.toLowerCase().includes(q);
      e.classList.toggle('hidden', !hit);
      if (hit) { any = true; shown++; }
    }
    topic.classList.toggle('hidden', !any);
  }
  document.getElementById('notes').classList.toggle('hidden', q !== '');
  count.textContent = q === '' ? '' : shown + (shown === 1 ? ' entry' : ' entries') + ' named like "' + box.value.trim() + '"';
}
box.addEventListener('input', filter);
const q = new URLSearchParams(location.search).get('q');
if (q) box.value = q;
filter();
)";

}  // namespace

std::string RenderHtml(const Reference& ref) {
  Layout l = Lay(ref);
  const auto& sections = ref.Headers->Sections;
  std::ostringstream out;
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<link rel=\"icon\" href=\"data:,\">\n<title>" << kTitle
      << "</title>\n<style>\n" << kHtmlStyle << "</style>\n</head>\n<body>\n";
  out << "<h1>" << kTitle << "</h1>\n<p>" << HtmlEscape(kIntro) << " The conventions that every function follows "
      << "are in the notes of <a href=\"#" << l.ConventionsAnchor << "\">include/tazu.h</a>.</p>\n";
  out << "<p><input id=\"search\" type=\"search\" placeholder=\"Find a function by name\" "
         "aria-label=\"Find a function by name\"> <span id=\"count\"></span></p>\n<nav id=\"topics\">";
  for (size_t t = 0; t < ref.Topics.size(); ++t)
    out << "<a href=\"#" << l.TopicAnchors[t] << "\">" << HtmlEscape(ref.Topics[t].Name) << "</a>";
  out << "<a href=\"#" << l.NotesAnchor << "\">" << kNotesTitle << "</a></nav>\n";

  for (size_t t = 0; t < ref.Topics.size(); ++t) {
    out << "<section class=\"topic\" id=\"" << l.TopicAnchors[t] << "\">\n<h2>" << HtmlEscape(ref.Topics[t].Name)
        << "</h2>\n";
    for (size_t i = 0; i < ref.Topics[t].Entries.size(); ++i) {
      const Entry& e = ref.Topics[t].Entries[i];
      std::string name = HtmlEscape(e.Name);
      if (e.DescribedUnder >= 0) {
        out << "<div class=\"entry\" data-name=\"" << name << "\"><p><b>" << name << "</b>: see <a href=\"#"
            << l.FirstAnchor.at(e.Name) << "\">" << name << "</a> under "
            << HtmlEscape(ref.Topics[size_t(e.DescribedUnder)].Name) << ".</p></div>\n";
        continue;
      }
      out << "<div class=\"entry\" data-name=\"" << name << "\" id=\"" << l.EntryAnchors[t][i] << "\">\n<h3>"
          << name << "</h3>\n<p class=\"desc\">" << HtmlEscape(e.Description) << "</p>\n";
      if (!e.InBrowser) out << "<p><i>Not listed by the program's Function Reference.</i></p>\n";
      if (e.Declarations.empty()) out << "<p><i>Not declared by the headers.</i></p>\n";
      for (const Declaration* d : e.Declarations) {
        out << "<pre><code>" << HtmlEscape(d->Code) << "</code></pre>\n";
        HtmlBlocks(out, d->Comment);
        out << "<p class=\"where\"><a href=\"" << WhereLink(*d) << "\">" << Where(*d) << "</a>";
        if (d->Section >= 0 && !l.SectionAnchors[size_t(d->Section)].empty())
          out << " · notes: <a href=\"#" << l.SectionAnchors[size_t(d->Section)] << "\">"
              << HtmlEscape(sections[size_t(d->Section)].Title) << "</a>";
        out << "</p>\n";
      }
      out << "</div>\n";
    }
    out << "</section>\n";
  }

  out << "<section id=\"notes\">\n<h2 id=\"" << l.NotesAnchor << "\">" << kNotesTitle << "</h2>\n"
      << "<p>What the headers say about a whole header or a section of one.</p>\n";
  for (size_t s = 0; s < sections.size(); ++s) {
    if (l.SectionAnchors[s].empty()) continue;
    const char* h = sections[s].Title.empty() ? "h3" : "h4";
    out << "<" << h << " id=\"" << l.SectionAnchors[s] << "\">" << HtmlEscape(SectionHeading(sections[s])) << "</"
        << h << ">\n";
    HtmlBlocks(out, sections[s].Notes);
  }
  out << "</section>\n<script>\n" << kHtmlScript << "</script>\n</body>\n</html>\n";
  return out.str();
}

}  // namespace tazu::refdoc
