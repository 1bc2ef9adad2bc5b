// Libraries opened at run time: a function found is the library's own, and
// a library or a function that is missing is named in the one reason.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shared_library.h"

namespace tazu::host {
namespace {

TEST(SharedLibrary, FindsFunctionsAndNamesWhatIsMissing) {
  SharedLibrary libc("libc.so.6", "libc6");
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(libc.Find("strlen", &length)) << libc.Error();
  EXPECT_EQ(length("four"), 4u);
  EXPECT_EQ(libc.Error(), "");
  EXPECT_FALSE(libc.Find("tazu_no_such_function", &length));
  EXPECT_EQ(length, nullptr);
  EXPECT_NE(libc.Error().find("tazu_no_such_function"), std::string::npos) << libc.Error();

  SharedLibrary none("libtazu-none.so.0", "tazu-none");
  EXPECT_FALSE(none.Find("strlen", &length));
  EXPECT_NE(none.Error().find("libtazu-none.so.0: cannot open shared object file"), std::string::npos)
      << none.Error();
  EXPECT_NE(none.Error().find("(Debian: tazu-none)"), std::string::npos) << none.Error();
  EXPECT_EQ(none.Error().find('\n'), std::string::npos);
}

}  // namespace
}  // namespace tazu::host
