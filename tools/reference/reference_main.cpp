// Writes the library's reference from the installed headers and the
// Function Reference's table:
//     reference_doc SOURCE_ROOT [--md FILE] [--html FILE]
// Names that the headers and the table do not agree on are reported on
// stderr (the reference test fails on them); the files are written anyway.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "reference_doc.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "reference_doc: cannot write %s\n", path.c_str());
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: reference_doc SOURCE_ROOT [--md FILE] [--html FILE]\n");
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
