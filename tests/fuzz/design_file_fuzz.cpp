// YOX's design file reader on any bytes: it never reads past them, a file
// of this version it takes as a design is the very file that design
// writes, and one of the version before reads back, written again, as the
// same design.
#include <cstring>

#include "design_file.h"
#include "fuzz/fuzz_target.h"

namespace tazu::test {

std::vector<std::string> FuzzTokens() {
  // The start of a real file (magic, version 1, 80 x 25 colour, background
  // 17h, 4000 bytes of cells), and pieces of its numbers.
  return {std::string("TAZUYOX\x1A\x02\x00\x03\x00\x19\x00\x50\x00\x17\x00\xA0\x0F\x00\x00", 22),
          std::string("TAZUYOX\x1A\x01\x00\x03\x00\x19\x00\x50\x00\x17\x00\xA0\x0F\x00\x00", 22),
          std::string("\x07\x00Screen1\x00\x00\x00\x00\x00\x00\x00\x00", 17), std::string("\xFF\xFF", 2),
          std::string("TAZUYOX\x1A", 8), std::string("\x01\x00", 2), std::string("\x07\x00", 2),
          std::string("\x32\x00", 2), std::string("\x28\x00", 2), std::string("\x00\x00\x00\x00", 4),
          std::string(4000, ' '), "\n", std::string(1, '\0')};
}

}  // namespace tazu::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  yox::Design design;
  uint16_t version = 0;
  if (yox::ReadDesign(data, size, &design, &version) != yox::FileVerdict::kDesign) return 0;
  const std::vector<uint8_t> image = yox::DesignImage(design);
  if (version == yox::kDesignVersion && (image.size() != size || std::memcmp(image.data(), data, size) != 0))
    tazu::test::FuzzFailure("a design read is not the file it writes", data, size);
  yox::Design again;
  if (yox::ReadDesign(image.data(), image.size(), &again, &version) != yox::FileVerdict::kDesign || !(again == design))
    tazu::test::FuzzFailure("a design written does not read back as it was", data, size);
  return 0;
}
