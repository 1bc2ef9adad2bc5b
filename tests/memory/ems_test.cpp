// The EMS_ functions against the virtual PC's expanded-memory manager.
#include <gtest/gtest.h>

#include <cstring>

#include "memory/dos_block.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace pc = tazu::pc;

namespace {

using namespace pc::ems;
constexpr uint32_t kPage = 0x4000;

// Looks up the address where a physical page appears. The address belongs to the window and not to
// what is mapped there, so a pointer taken once stays usable across EMS_Map calls. A failed lookup
// is recorded by EXPECT_EQ, which does not stop the test, and null is returned.
uint8_t* Page(int16_t physical) {
  uint8_t* p = nullptr;
  EXPECT_EQ(EMS_PageAdress(physical, &p), 0);
  return p;
}

// Writes seed, seed + 7, seed + 14 and so on, modulo 256: seed 50 gives 50, 57, 64. The pattern
// repeats every 256 bytes, so a shift by a multiple of 256 goes unnoticed. A slice starting at
// offset k is the same pattern with seed + k * 7.
void Fill(uint8_t* p, uint8_t seed, size_t n = kPage) {
  for (size_t i = 0; i < n; ++i) p[i] = uint8_t(seed + i * 7);
}
// Must use the same formula as Fill, or every content check in these tests fails.
bool Holds(const uint8_t* p, uint8_t seed, size_t n = kPage) {
  for (size_t i = 0; i < n; ++i)
    if (p[i] != uint8_t(seed + i * 7)) return false;
  return true;
}

}  // namespace

TEST(Ems, NoManagerMeansInitFails) {
  tazu::HeadlessMachine m({"--ems=none"});
  EXPECT_EQ(EMS_Init(), 1);
}

TEST(Ems, AVectorWithoutTheDriverNameIsNoManager) {
  tazu::HeadlessMachine m;
  // A program's own INT 67h routine lives where no device header is.
  pc::SetVector(0x67, pc::RegisterRoutine([](pc::Regs& r) { r.ah = 0; }));
  // The routine just installed answers every call with AH = 0, so a good status alone must not
  // pass for a manager.
  EXPECT_EQ(EMS_Init(), 1);
}

TEST(Ems, Version32HasThePageFrameOnly) {
  tazu::HeadlessMachine m({"--ems-version=3.2"});
  ASSERT_EQ(EMS_Init(), 0);
  uint16_t version = 0;
  EXPECT_EQ(EMS_Version(&version), 0);
  // The version is packed decimal, major digit in the high nibble: 0x32 is 3.2.
  EXPECT_EQ(version, 0x32);
  int16_t pages = 0;
  EMS_TotalPhPages(&pages);
  EXPECT_EQ(pages, 4);
  uint8_t* p = nullptr;
  EXPECT_EQ(EMS_PageAdress(2, &p), 0);
  // Page 2 starts two 16 KB pages into the frame: 2 * 0x4000 = 0x8000.
  EXPECT_EQ(p, pc::RealPtr(0xE000, 0x8000));
  uint8_t* untouched = p;
  EXPECT_EQ(EMS_PageAdress(4, &p), kBadPhysicalPage);
  EXPECT_EQ(p, untouched);
  // 4.0 functions are not there, and 3.2 cannot unmap.
  int16_t h = 0;
  ASSERT_EQ(EMS_Alloc(&h, 1), 0);
  EXPECT_EQ(EMS_Realloc(h, 2), 0x84);
  // Here -1 is judged as a logical page number, which a handle of one page does not have.
  EXPECT_EQ(EMS_Map(h, 0, -1), kBadLogicalPage);
}

TEST(Ems, Version40ReportsItsMappablePageArray) {
  tazu::HeadlessMachine m({"--ems-frame=D000"});
  ASSERT_EQ(EMS_Init(), 0);
  uint16_t version = 0;
  EXPECT_EQ(EMS_Version(&version), 0);
  EXPECT_EQ(version, 0x40);
  int16_t pages = 0;
  EMS_TotalPhPages(&pages);
  EXPECT_EQ(pages, 16);  // the frame's four and twelve in conventional memory
  struct Case {
    int16_t physical;
    uint16_t seg;
  };
  // Both runs step by 0x400 paragraphs, which is 16 KB. Page 3 is 0xD000 + 3 * 0x400 = 0xDC00, and
  // page 15, the twelfth conventional one, is 0x7000 + 11 * 0x400 = 0x9C00.
  for (Case c : {Case{0, 0xD000}, Case{3, 0xDC00}, Case{4, 0x7000}, Case{15, 0x9C00}}) {
    uint8_t* p = nullptr;
    EXPECT_EQ(EMS_PageAdress(c.physical, &p), 0) << c.physical;
    EXPECT_EQ(p, pc::RealPtr(c.seg, 0)) << c.physical;
  }
  uint8_t* p = nullptr;
  EXPECT_EQ(EMS_PageAdress(16, &p), kBadPhysicalPage);
}

TEST(Ems, PageCountsAndAllocationBeyondWhatIsFree) {
  // 2048 KB in pages of 16 KB makes 128 pages, the total that the limits below are built on.
  tazu::HeadlessMachine m({"--ems=2048"});
  ASSERT_EQ(EMS_Init(), 0);
  int16_t h = 0;
  ASSERT_EQ(EMS_Alloc(&h, 32), 0);  // 512 KB of the 2 MB
  uint16_t total = 0, available = 0;
  EXPECT_EQ(EMS_TotalLogPages(&total), 0);
  EXPECT_EQ(EMS_AvailableLogPages(&available), 0);
  EXPECT_EQ(total, 128);
  EXPECT_EQ(available, 96);

  int16_t handle = 1234;
  // 97 is one more than the 96 free pages but within the total of 128, while 129 exceeds the
  // total. The two cases have different statuses, and neither may touch the caller's handle.
  EXPECT_EQ(EMS_Alloc(&handle, 97), kMoreThanFree);
  EXPECT_EQ(EMS_Alloc(&handle, 129), kMoreThanTotal);
  EXPECT_EQ(handle, 1234);
  EXPECT_EQ(EMS_Alloc(&handle, 0), 0x89);
  EXPECT_EQ(handle, 1234);

  // Growing needs free pages too; shrinking gives them back.
  int16_t other = 0;
  ASSERT_EQ(EMS_Alloc(&other, 16), 0);
  // After the 16 pages for other, 80 are free. Growing h from 32 by 81 therefore asks for one page
  // too many.
  EXPECT_EQ(EMS_Realloc(h, 32 + 81), kMoreThanFree);
  EXPECT_EQ(EMS_Realloc(h, 129), kMoreThanTotal);
  // Shrinking from 32 to 8 returns 24 pages, so the free count goes from 80 to 104.
  EXPECT_EQ(EMS_Realloc(h, 8), 0);
  EXPECT_EQ(EMS_AvailableLogPages(&available), 0);
  EXPECT_EQ(available, 104);
  ASSERT_EQ(EMS_Free(other), 0);
  int16_t pages = 0;
  EXPECT_EQ(EMS_GetHandlePages(h, &pages), 0);
  EXPECT_EQ(pages, 8);
  EXPECT_EQ(EMS_Free(h), 0);
  EXPECT_EQ(EMS_Free(h), kBadHandle);
  EXPECT_EQ(EMS_AvailableLogPages(&available), 0);
  EXPECT_EQ(available, 128);
}

TEST(Ems, DataWrittenThroughAPageReadsBackAfterRemapping) {
  tazu::HeadlessMachine m;
  ASSERT_EQ(EMS_Init(), 0);
  int16_t h = 0;
  ASSERT_EQ(EMS_Alloc(&h, 3), 0);
  uint8_t* frame0 = Page(0);
  uint8_t* frame2 = Page(2);
  // All three logical pages are filled through the same window with seeds 0, 50 and 100, so each
  // mapping must bring in separate storage for the checks below to hold.
  for (int16_t logical = 0; logical < 3; ++logical) {
    ASSERT_EQ(EMS_Map(h, 0, logical), 0);
    Fill(frame0, uint8_t(logical * 50));
  }
  // Each logical page kept its own bytes, wherever it is mapped again.
  ASSERT_EQ(EMS_Map(h, 2, 1), 0);
  EXPECT_TRUE(Holds(frame2, 50));
  ASSERT_EQ(EMS_Map(h, 0, 0), 0);
  EXPECT_TRUE(Holds(frame0, 0));
  ASSERT_EQ(EMS_Map(h, 0, -1), 0);  // unmap, then map once more
  ASSERT_EQ(EMS_Map(h, 0, 2), 0);
  EXPECT_TRUE(Holds(frame0, 100));
  EXPECT_EQ(EMS_Map(h, 0, 3), kBadLogicalPage);
  // Physical pages run from 0 to 15, four in the frame and twelve below it, so 16 is the first bad
  // number.
  EXPECT_EQ(EMS_Map(h, 4 + 12, 0), kBadPhysicalPage);
  EXPECT_EQ(EMS_Map(int16_t(h + 1), 0, 0), kBadHandle);
}

TEST(Ems, MappingOverConventionalMemoryGivesItBackWhenUnmapped) {
  tazu::HeadlessMachine m;
  ASSERT_EQ(EMS_Init(), 0);
  uint8_t* low = Page(4);  // 7000:0000
  Fill(low, 9);
  int16_t h = 0;
  ASSERT_EQ(EMS_Alloc(&h, 1), 0);
  ASSERT_EQ(EMS_Map(h, 4, 0), 0);
  // The mapped page hides the memory beneath it, so the pattern written before the mapping must
  // not be visible.
  EXPECT_FALSE(Holds(low, 9));
  Fill(low, 77);
  ASSERT_EQ(EMS_Map(h, 4, -1), 0);
  EXPECT_TRUE(Holds(low, 9));
  // Mapping the same logical page into the frame shows that seed 77 went to expanded memory and
  // not to the RAM at 7000:0000.
  ASSERT_EQ(EMS_Map(h, 0, 0), 0);
  EXPECT_TRUE(Holds(Page(0), 77));
}

TEST(Ems, MapMultipleAndThePageMapSavedUnderAHandle) {
  tazu::HeadlessMachine m;
  ASSERT_EQ(EMS_Init(), 0);
  int16_t h = 0;
  ASSERT_EQ(EMS_Alloc(&h, 4), 0);
  // Each pair is the logical page first, then the physical page it goes to.
  EMSMapData pairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  ASSERT_EQ(EMS_MapMultipleEMS(h, 4, pairs), 0);
  for (int16_t i = 0; i < 4; ++i) Fill(Page(i), uint8_t(i + 1));

  ASSERT_EQ(EMS_SavePageMap(h), 0);
  EXPECT_EQ(EMS_SavePageMap(h), 0x8D);  // one saved map a handle
  EXPECT_EQ(EMS_Free(h), kSaveConflict);
  // Logical 3 goes to physical 0, 0xFFFF unmaps physical 1, and logical 0 goes to physical 3.
  // Physical 2 is not named. Seeds were logical page + 1, so page 0 must then show 4 and page 3
  // must show 1.
  EMSMapData swapped[] = {{3, 0}, {0xFFFF, 1}, {0, 3}};
  ASSERT_EQ(EMS_MapMultipleEMS(h, 3, swapped), 0);
  EXPECT_TRUE(Holds(Page(0), 4));
  EXPECT_TRUE(Holds(Page(3), 1));
  // Restoring also uses up the saved map: a second restore finds nothing, and the handle can be
  // freed again at the end.
  ASSERT_EQ(EMS_RestorePageMap(h), 0);
  for (int16_t i = 0; i < 4; ++i) EXPECT_TRUE(Holds(Page(i), uint8_t(i + 1))) << i;
  EXPECT_EQ(EMS_RestorePageMap(h), kNothingSaved);

  // A bad pair maps none of them.
  EMSMapData bad[] = {{1, 0}, {9, 1}};
  // The first pair is valid, but logical page 9 is beyond the handle's four pages. Physical 0 must
  // still show logical 0, whose seed is 1.
  EXPECT_EQ(EMS_MapMultipleEMS(h, 2, bad), kBadLogicalPage);
  EXPECT_TRUE(Holds(Page(0), 1));
  EXPECT_EQ(EMS_Free(h), 0);
}

TEST(Ems, HandlesTheirCountsAndNames) {
  tazu::HeadlessMachine m;
  ASSERT_EQ(EMS_Init(), 0);
  int16_t a = 0, b = 0;
  ASSERT_EQ(EMS_Alloc(&a, 2), 0);
  ASSERT_EQ(EMS_Alloc(&b, 5), 0);
  EXPECT_NE(a, b);
  int16_t count = 0;
  EXPECT_EQ(EMS_GetHandleCount(&count), 0);
  EXPECT_EQ(count, 3);  // the system's handle 0 as well

  // The call is given no array length, so the array has room for 255 handles.
  EMSHandlePagesData all[255] = {};
  int16_t pairs = 0;
  EXPECT_EQ(EMS_GetAllHandlePages(all, &pairs), 0);
  ASSERT_EQ(pairs, 3);
  EXPECT_EQ(all[0].Handle, 0);
  EXPECT_EQ(all[0].Pages, 0);
  EXPECT_EQ(all[1].Handle, a);
  EXPECT_EQ(all[1].Pages, 2);
  EXPECT_EQ(all[2].Handle, b);
  EXPECT_EQ(all[2].Pages, 5);

  EXPECT_EQ(EMS_SetHandleName(a, "TAZUDATA"), 0);
  EXPECT_EQ(EMS_SetHandleName(b, "TAZUDATA"), kNameTaken);
  // Names are exactly eight bytes with no terminator, hence the explicit length wherever one is
  // turned into a string. The '?' fill makes bytes left unwritten show up.
  char name[8];
  std::memset(name, '?', sizeof name);
  EXPECT_EQ(EMS_GetHandleName(a, name), 0);
  EXPECT_EQ(std::string(name, 8), "TAZUDATA");
  EXPECT_EQ(EMS_GetHandleName(b, name), 0);
  EXPECT_EQ(std::string(name, 8), std::string(8, '\0'));
  int16_t found = -1;
  EXPECT_EQ(EMS_GetNamedHandle("TAZUDATA", &found), 0);
  EXPECT_EQ(found, a);
  found = -1;
  EXPECT_EQ(EMS_GetNamedHandle("NOSUCHNM", &found), kNameNotFound);
  EXPECT_EQ(found, -1);
  // A freed handle loses its name.
  EXPECT_EQ(EMS_Free(a), 0);
  EXPECT_EQ(EMS_GetNamedHandle("TAZUDATA", &found), kNameNotFound);
}

TEST(Ems, MoveAndExchangeBetweenConventionalAndExpandedMemory) {
  tazu::HeadlessMachine m;
  ASSERT_EQ(EMS_Init(), 0);
  int16_t h = 0;
  ASSERT_EQ(EMS_Alloc(&h, 2), 0);
  uint16_t seg = DosBlock(0x800);  // 32 KB
  uint8_t* conv = pc::RealPtr(seg, 0);
  Fill(conv, 3, 0x6000 - 0x100);

  // 24 KB from conventional memory into the handle, 100h bytes into page 0:
  // it runs across into logical page 1.
  EMSMoveData in{0x6000 - 0x100, 0, 0, 0, seg, 1, uint16_t(h), 0x100, 0};
  ASSERT_EQ(EMS_Move(&in), 0);
  // Clearing the whole 32 KB block means the pattern can only return from expanded memory.
  std::memset(conv, 0, 0x8000);
  // The fields are the length, then type, handle, offset and page or segment for the source, then
  // the same four for the destination. Type 0 is conventional memory, addressed by segment, and
  // type 1 is expanded memory, addressed by logical page.
  EMSMoveData back{0x6000 - 0x100, 1, uint16_t(h), 0x100, 0, 0, 0, 0, seg};
  ASSERT_EQ(EMS_Move(&back), 0);
  EXPECT_TRUE(Holds(conv, 3, 0x6000 - 0x100));

  // The moved bytes are what a mapped page shows.
  ASSERT_EQ(EMS_Map(h, 1, 1), 0);
  // Page 0 took the first 0x4000 - 0x100 bytes, so page 1 begins with the source byte at that
  // index, and the seed is advanced by as many steps of 7.
  EXPECT_TRUE(Holds(Page(1), uint8_t(3 + (kPage - 0x100) * 7), 0x1000));

  // Exchange swaps; a move within one handle that overlaps says so.
  Fill(conv, 200, 16);
  EMSMoveData swap{16, 0, 0, 0, seg, 1, uint16_t(h), 0x100, 0};
  ASSERT_EQ(EMS_Exchange(&swap), 0);
  EXPECT_TRUE(Holds(conv, 3, 16));
  // The source covers 0x100 to 0x1FF and the destination 0x180 to 0x27F, so they share 0x80 bytes.
  // Move and exchange report this with different statuses.
  EMSMoveData overlap{0x100, 1, uint16_t(h), 0x100, 0, 1, uint16_t(h), 0x180, 0};
  EXPECT_EQ(EMS_Move(&overlap), 0x92);
  EMSMoveData overlap_swap = overlap;
  EXPECT_EQ(EMS_Exchange(&overlap_swap), 0x97);

  struct Case {
    const char* what;
    EMSMoveData move;
    int16_t status;
  };
  Case bad[] = {
      {"past the handle's pages", {kPage + 1, 0, 0, 0, seg, 1, uint16_t(h), 0x4000 - 1, 1}, 0x93},
      {"offset beyond a page", {16, 0, 0, 0, seg, 1, uint16_t(h), 0x4000, 0}, 0x95},
      {"logical page beyond the handle", {16, 0, 0, 0, seg, 1, uint16_t(h), 0, 2}, kBadLogicalPage},
      {"no such handle", {16, 0, 0, 0, seg, 1, uint16_t(h + 1), 0, 0}, kBadHandle},
      {"unknown memory type", {16, 2, 0, 0, seg, 1, uint16_t(h), 0, 0}, 0x98},
      {"conventional memory past 1 MB", {32, 0, 0, 0xFFF0, 0xFFFF, 1, uint16_t(h), 0, 0}, 0xA2},
      {"longer than 1 MB", {0x100001, 0, 0, 0, 0, 1, uint16_t(h), 0, 0}, 0x96},
  };
  // The last case would also overrun the handle's two pages, so its status shows that the length
  // limit is tested first.
  for (Case& c : bad) EXPECT_EQ(EMS_Move(&c.move), c.status) << c.what;
}

// An exchange across logical pages, one of them mapped in the frame, and
// longer than any piece it is swapped in: both sides hold the other's
// bytes, each at its place.
TEST(Ems, ExchangeSwapsWholeRegionsAcrossPages) {
  tazu::HeadlessMachine m;
  ASSERT_EQ(EMS_Init(), 0);
  int16_t h = 0;
  ASSERT_EQ(EMS_Alloc(&h, 3), 0);
  ASSERT_EQ(EMS_Map(h, 0, 1), 0);
  constexpr uint32_t kLength = 2 * kPage + 0x100;
  uint16_t seg = DosBlock(0x1000), other = DosBlock(0x1000);  // 64 KB each
  uint8_t* conv = pc::RealPtr(seg, 0);
  uint8_t* check = pc::RealPtr(other, 0);
  // Bytes that tell their place, beyond a period of 256.
  auto fill = [](uint8_t* p, uint8_t seed) {
    for (uint32_t i = 0; i < kLength; ++i) p[i] = uint8_t(seed + i * 7 + i / 251);
  };
  auto holds = [](const uint8_t* p, uint8_t seed) {
    for (uint32_t i = 0; i < kLength; ++i)
      if (p[i] != uint8_t(seed + i * 7 + i / 251)) return false;
    return true;
  };
  fill(check, 90);
  EMSMoveData in{kLength, 0, 0, 0, other, 1, uint16_t(h), 0x80, 0};
  ASSERT_EQ(EMS_Move(&in), 0);
  fill(conv, 10);
  EMSMoveData swap{kLength, 0, 0, 0, seg, 1, uint16_t(h), 0x80, 0};
  ASSERT_EQ(EMS_Exchange(&swap), 0);
  EXPECT_TRUE(holds(conv, 90));
  std::memset(check, 0, kLength);
  EMSMoveData out{kLength, 1, uint16_t(h), 0x80, 0, 0, 0, 0, other};
  ASSERT_EQ(EMS_Move(&out), 0);
  EXPECT_TRUE(holds(check, 10));
  EXPECT_EQ(Page(0)[0], check[kPage - 0x80]) << "the mapped page shows its part";
}

TEST(Ems, CallersBuffersInAndOutsideConventionalMemory) {
  tazu::HeadlessMachine m;
  ASSERT_EQ(EMS_Init(), 0);
  int16_t h = 0;
  ASSERT_EQ(EMS_Alloc(&h, 1), 0);
  ASSERT_EQ(EMS_SetHandleName(h, "INHOSTMM"), 0);
  // A buffer that already lies in conventional memory is handed over as is.
  char* low = reinterpret_cast<char*>(pc::RealPtr(DosBlock(1), 0));
  EXPECT_EQ(EMS_GetHandleName(h, low), 0);
  EXPECT_EQ(std::string(low, 8), "INHOSTMM");
  // One outside it needs a DOS block for the call; with none left, the
  // call fails and the buffer stays as it was.
  pc::Regs r;
  // DOS function 48h cannot supply 0xFFFF paragraphs. It fails and leaves the size of the largest
  // free block in BX, which the next allocation then takes whole.
  r.ah = 0x48;
  r.bx = 0xFFFF;
  pc::Interrupt(0x21, r);
  DosBlock(r.bx);  // the rest of the arena
  char name[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(EMS_GetHandleName(h, name), 0x80);
  EXPECT_EQ(std::string(name, 8), "xxxxxxxx");
}
