// FileBox3's entry store: a line area and a line table, as large as the
// heap allows.
#include <cstdlib>

#include "tazu/files.h"

namespace tazu::files {
namespace {

constexpr uint16_t kMostLines = 1024;
constexpr uint16_t kFewestLines = 101;

constexpr DirStoreHeap kCHeap = {std::malloc, std::realloc, std::free};
const DirStoreHeap* g_heap = &kCHeap;

}  // namespace
}  // namespace tazu::files

void SetDirStoreHeap(const DirStoreHeap* heap) { tazu::files::g_heap = heap ? heap : &tazu::files::kCHeap; }

int16_t DirListingAlloc(DirListing* d) {
  using namespace tazu::files;
  const DirStoreHeap& heap = *g_heap;
  d->Lines = nullptr;
  d->Table = nullptr;
  d->Limit = 0;
  // The line area first: 1024 lines, else half as many while it fails.
  uint16_t n = kMostLines;
  char* lines = nullptr;
  for (; n >= kFewestLines; n /= 2)
    if ((lines = static_cast<char*>(heap.Alloc(size_t(n) * kDirLineSize)))) break;
  if (!lines) return -1;
  // Then the table: one line fewer at a time, the area shrunk to match.
  char** table = nullptr;
  while (!(table = static_cast<char**>(heap.Alloc((size_t(n) + 1) * sizeof(char*))))) {
    if (--n < kFewestLines) {
      heap.Free(lines);
      return -1;
    }
    if (void* smaller = heap.Resize(lines, size_t(n) * kDirLineSize)) lines = static_cast<char*>(smaller);
  }
  table[0] = nullptr;
  d->Lines = lines;
  d->Table = table;
  d->Limit = n;
  return 0;
}

void DirListingFree(DirListing* d) {
  const DirStoreHeap& heap = *tazu::files::g_heap;
  if (d->Lines) heap.Free(d->Lines);
  if (d->Table) heap.Free(d->Table);
  d->Lines = nullptr;
  d->Table = nullptr;
  d->Limit = 0;
}
