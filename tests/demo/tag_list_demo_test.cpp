// The Tag List demonstration answers TagList's result, and a confirmed tag
// is there again in the next run.
#include <gtest/gtest.h>

#include "answers.h"
#include "demo/dialog/tag_list.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

TEST(TagListDemo, ConfirmedTagsStayAndTheResultIsTagLists) {
  tazu::HeadlessMachine pc({"--adapter=vga"});
  int16_t first_item = 0;
  Answers user(pc, {
                       {"< OK >", kEnter},
                       {"CANCEL", kSpace},  // Item # One tagged
                       {"CANCEL", kEnter},
                       {"< OK >", kEnter},
                       {"CANCEL", kEsc, [&] { first_item = pc.Attr(8, 29); }},
                   });
  EXPECT_EQ(TagListDemo(), 0);
  EXPECT_EQ(TagListDemo(), -1);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(first_item, 0x30) << "the first item is drawn tagged in the second run";
}

}  // namespace
