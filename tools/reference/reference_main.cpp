// Writes the library's reference from the installed headers and the
// library's catalogue:
//     reference_doc SOURCE_ROOT [--md FILE] [--html FILE]
// Names that the headers and the catalogue do not agree on are reported on
// stderr (the reference test fails on them); the files are written anyway.
//     reference_doc --names
// prints the names the Function Reference lists, one a line after their
// topic's number and name, tab-separated (the package test takes them).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "catalogue.h"
#include "reference_doc.h"

namespace {

void PrintNames() {
  for (const tazu::catalogue::Function& row : tazu::catalogue::Functions())
    if (row.Listed) std::printf("%d\t%s\t%s\n", int(row.Topic), tazu::catalogue::TopicAt(row.Topic).Name, row.Name);
}

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "reference_doc: cannot write %s\n", path.c_str());
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && !std::strcmp(argv[1], "--names")) {
    PrintNames();
    return 0;
  }
  if (argc < 2 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: reference_doc SOURCE_ROOT [--md FILE] [--html FILE]\n       reference_doc --names\n");
    return 2;
  }
  std::string error;
  tazu::refdoc::HeaderSet headers = tazu::refdoc::ReadHeaders(argv[1], tazu::refdoc::HeaderFiles(), &error);
  if (!error.empty()) {
    std::fprintf(stderr, "reference_doc: %s\n", error.c_str());
    return 1;
  }
  tazu::refdoc::Reference ref = tazu::refdoc::BuildReference(headers);
  for (const auto& name : ref.Undeclared)
    std::fprintf(stderr, "reference_doc: %s has an entry but no declaration in the headers\n", name.c_str());
  for (const auto& name : ref.Uncatalogued)
    std::fprintf(stderr, "reference_doc: %s is declared but has no entry\n", name.c_str());
  bool ok = true;
  for (int i = 2; i < argc; i += 2) {
    if (!std::strcmp(argv[i], "--md")) {
      ok = Write(argv[i + 1], tazu::refdoc::RenderMarkdown(ref)) && ok;
    } else if (!std::strcmp(argv[i], "--html")) {
      ok = Write(argv[i + 1], tazu::refdoc::RenderHtml(ref)) && ok;
    } else {
      std::fprintf(stderr, "reference_doc: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  return ok ? 0 : 1;
}
