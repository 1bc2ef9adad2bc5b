// The library's reference as a document: the public declarations read from
// the installed headers (reference_doc.cpp says how), joined with the
// library's catalogue, and written as Markdown (docs/reference.md) and as
// one HTML page.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace tazu::refdoc {

// A function (or a callback type a program writes) as a header declares it.
struct Declaration {
  std::string Name;     // qualified: "tazu::dialog::InKeyList"
  std::string Code;     // the header's text of the declaration, comments removed
  std::string Comment;  // the comment block above it and at the end of its lines
  std::string File;     // "include/tazu/files.h"
  int Line = 0;         // 1-based, the declaration's first line
  int Section = -1;     // index into HeaderSet::Sections, -1 before the first
  bool Callback = false;  // a `using` of a function pointer type
};

// A header's opening comment (Title empty) or one of its sections.
struct Section {
  std::string File;
  std::string Title;
  std::string Notes;  // the comment lines under the rule, '\n' between them
};

struct HeaderSet {
  std::vector<Declaration> Declarations;
  std::vector<Section> Sections;
};

// Reads one header's declarations and sections into set.
void ParseHeader(const std::string& file, const std::string& text, HeaderSet* set);

// Reads the installed headers under root: tazu.h, tazu/*.h, tazukeys.h.
HeaderSet ReadHeaders(const std::string& root, const std::vector<std::string>& files, std::string* error);

const std::vector<std::string>& HeaderFiles();

// ------------------------------------------------------------ the reference

// One name under one topic.
struct Entry {
  std::string Name;
  std::string Description;  // on one line
  bool InBrowser = true;    // listed by the program's Function Reference
  int DescribedUnder = -1;  // the topic of its first entry, when this is a second one
  std::vector<const Declaration*> Declarations;
};

struct Topic {
  std::string Name;
  std::vector<Entry> Entries;
};

struct Reference {
  std::vector<Topic> Topics;
  const HeaderSet* Headers = nullptr;
  std::vector<std::string> Undeclared;    // entries the headers do not declare
  std::vector<std::string> Uncatalogued;  // functions of the headers without an entry
};

// The catalogue's topics and names with the headers' declarations; the
// functions the Function Reference does not list go at the end of their
// topic.
Reference BuildReference(const HeaderSet& headers);

// ------------------------------------------------------------------ writing

// GitHub's heading anchors: lower case, punctuation dropped, spaces as '-';
// a repeated anchor gets "-1", "-2" ...
class Anchors {
 public:
  std::string Make(const std::string& heading);

 private:
  std::set<std::string> used_;
};

// A comment as paragraphs of prose and indented code examples.
struct Block {
  bool Code = false;
  std::vector<std::string> Lines;
};
std::vector<Block> Blocks(const std::string& comment);

// A line of comment text as Markdown that shows it as written.
std::string MarkdownEscape(const std::string& text);
std::string RenderMarkdown(const Reference& ref);

std::string HtmlEscape(const std::string& text);
// A line of prose, its `code` spans as <code>.
std::string HtmlProse(const std::string& line);
std::string RenderHtml(const Reference& ref);

}  // namespace tazu::refdoc
