// ListManager: a list of string copies in memory the record says where to
// take from.  Every change is made so that a refusal leaves the list as it
// was.
#include <cstdlib>
#include <cstring>

#include "tazu/dialog.h"

namespace {

constexpr uint16_t kMaxCount = 32767;  // indexes are answered as int16_t

// Room for one more pointer besides the null one: a bigger table, the old
// pointers copied over, or false with the old table kept.
bool Grow(LMData& lm) {
  if (lm.Count + 2 <= lm.Capacity) return true;
  uint32_t capacity = lm.Capacity < 8 ? 8 : lm.Capacity * 2u;
  if (capacity > kMaxCount + 1u) capacity = kMaxCount + 1u;
  auto** table = static_cast<char**>(lm.Alloc(capacity * sizeof(char*)));
  if (table == nullptr) return false;
  if (lm.Items != nullptr) std::memcpy(table, lm.Items, (lm.Count + 1u) * sizeof(char*));
  else table[0] = nullptr;
  if (lm.Items != nullptr) lm.Free(lm.Items);
  lm.Items = table;
  lm.Capacity = uint16_t(capacity);
  return true;
}

int16_t Add(LMData& lm, const char* text) {
  if (text == nullptr) return NO_ITEMS;
  if (lm.Count >= kMaxCount) return -1;
  size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(lm.Alloc(size));
  if (copy == nullptr) return -1;
  if (!Grow(lm)) {
    lm.Free(copy);
    return -1;
  }
  std::memcpy(copy, text, size);
  lm.Items[lm.Count] = copy;
  lm.Items[++lm.Count] = nullptr;
  return int16_t(lm.Count - 1);
}

int16_t Remove(LMData& lm, int16_t index) {
  if (index < 0 || index >= lm.Count) return ILLEGAL_POSITION;
  lm.Free(lm.Items[index]);
  // The null pointer moves up with the rest.
  std::memmove(lm.Items + index, lm.Items + index + 1, size_t(lm.Count - index) * sizeof(char*));
  --lm.Count;
  return OK;
}

int16_t Find(const LMData& lm, const char* text) {
  if (text == nullptr) return -1;
  for (uint16_t i = 0; i < lm.Count; ++i)
    if (std::strcmp(lm.Items[i], text) == 0) return int16_t(i);
  return -1;
}

void Clear(LMData& lm) {
  for (uint16_t i = 0; i < lm.Count; ++i) lm.Free(lm.Items[i]);
  if (lm.Items != nullptr) lm.Free(lm.Items);
  lm.Items = nullptr;
  lm.Count = lm.Capacity = 0;
}

}  // namespace

int16_t ListManager(int16_t msg, LMData* lm, const char* text, int16_t index) {
  if (lm == nullptr) return NO_ITEMS;
  switch (msg) {
    case INIT:
      *lm = LMData{};
      lm->Alloc = std::malloc;
      lm->Free = std::free;
      return OK;
    case LM_ADD: return Add(*lm, text);
    case LM_REMOVE: return Remove(*lm, index);
    case LM_FIND: return Find(*lm, text);
    case LM_COUNT: return int16_t(lm->Count);
    case LM_CLEAR: Clear(*lm); return OK;
    default: return OK;
  }
}
