// GetFiles: files then directories in name order, the directory pattern,
// searches that find nothing, and directories larger than the list.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <set>

#include "files/drive_fixture.h"
#include "pc.h"

using tazu::test::Entries;
using tazu::test::DriveTest;
using Names = std::vector<std::string>;

namespace {

struct GetFilesTest : DriveTest {
  // C:\DOC holds B.TXT, A.DOC and the directory X; the root R.TXT and DOC.
  void BootDoc() {
    tmp.File("c/r.txt");
    tmp.File("c/doc/b.txt");
    tmp.File("c/doc/a.doc");
    tmp.Dir("c/doc/x");
    Boot();
  }
};

// Every entry lies inside FileNames, and the table ends after FileCount.
void ExpectInsideTheStore() {
  ASSERT_LE(FileCount, kFileListEntries);
  EXPECT_EQ(FileList[FileCount], nullptr);
  for (int i = 0; i < FileCount; ++i) {
    ASSERT_GE(FileList[i], FileNames);
    ASSERT_LT(FileList[i] + std::strlen(FileList[i]), FileNames + kFileNamesSize);
  }
}

}  // namespace

TEST_F(GetFilesTest, FilesFirstThenDirectories) {
  BootDoc();
  ASSERT_EQ(GetFiles("C:\\DOC\\*.*", FA_DIREC), 0);
  EXPECT_EQ(Entries(FileList), (Names{"A.DOC", "B.TXT", "<..", "<X"}));
  EXPECT_EQ(FileCount, 4);
  EXPECT_FALSE(FileListCut);
  // Without FA_DIREC only the files; a new call clears the old list.
  ASSERT_EQ(GetFiles("C:\\DOC\\*.*", 0), 0);
  EXPECT_EQ(Entries(FileList), (Names{"A.DOC", "B.TXT"}));
  EXPECT_EQ(FileList[2], nullptr);
}

TEST_F(GetFilesTest, DirectoriesComeFromThePathsDirectory) {
  BootDoc();
  struct Case {
    const char* path;
    Names want;
  } cases[] = {
      {"C:\\DOC\\*.TXT", {"B.TXT", "<..", "<X"}},
      {"DOC\\*.TXT", {"B.TXT", "<..", "<X"}},
      {"C:*.TXT", {"R.TXT", "<DOC"}},
      {"*.TXT", {"R.TXT", "<DOC"}},
      {"C:\\DOC\\*.XYZ", {"<..", "<X"}},  // no file matches: still the directories
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFiles(c.path, FA_DIREC), 0) << c.path;
    EXPECT_EQ(Entries(FileList), c.want) << c.path;
  }
}

TEST_F(GetFilesTest, NothingFoundGivesTheSearchResult) {
  tmp.File("c/a.txt");
  Boot();
  EXPECT_EQ(GetFiles("C:\\*.XYZ", FA_DIREC), 18) << "a root without subdirectories";
  EXPECT_EQ(FileCount, 0);
  EXPECT_EQ(FileList[0], nullptr);
  EXPECT_EQ(GetFiles("C:\\NOPE\\*.*", FA_DIREC), 3);
  EXPECT_EQ(FileCount, 0);
}

TEST_F(GetFilesTest, HiddenFilesOnlyWhenAskedFor) {
  tmp.File("c/.secret");
  tmp.File("c/plain.txt");
  Boot();
  ASSERT_EQ(GetFiles("*.*", FA_DIREC), 0);
  EXPECT_EQ(FileCount, 1);
  ASSERT_EQ(GetFiles("*.*", FA_DIREC | FA_HIDDEN), 0);
  EXPECT_EQ(FileCount, 2);
}

TEST_F(GetFilesTest, CriticalErrorLeavesTheListUnsorted) {
  Boot({"--drive=A:"});
  // Answer the critical error with Fail, as the box's CANCEL does.
  tazu::pc::SetVector(0x24, tazu::pc::RegisterRoutine([](tazu::pc::Regs& r) {
    Int24Failed = 1;
    r.al = 3;
  }));
  EXPECT_EQ(GetFiles("A:\\*.*", FA_DIREC), -1);
  EXPECT_EQ(FileCount, 0);
  EXPECT_EQ(FileList[0], nullptr);
}

TEST_F(GetFilesTest, ALargeDirectoryStopsAtTheLimitAndKeepsItsDirectories) {
  for (int i = 0; i < 2000; ++i) tmp.File("c/big/f" + std::to_string(i) + ".dat");
  tmp.Dir("c/big/x");
  tmp.Dir("c/big/y");
  Boot();
  ASSERT_EQ(GetFiles("C:\\BIG\\*.*", FA_DIREC), 0);
  ExpectInsideTheStore();
  EXPECT_EQ(FileCount, kFileListEntries);
  EXPECT_TRUE(FileListCut);
  Names got = Entries(FileList);
  EXPECT_EQ(Names(got.end() - 3, got.end()), (Names{"<..", "<X", "<Y"}));
  EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), got.size());
  EXPECT_EQ(got[0], "F0.DAT");
  EXPECT_EQ(got[1], "F1.DAT");
  EXPECT_EQ(got[2], "F10.DAT");

  ASSERT_EQ(GetFiles("C:\\BIG\\*.*", 0), 0);
  EXPECT_EQ(FileCount, kFileListEntries);
  EXPECT_TRUE(FileListCut);
  ASSERT_EQ(GetFiles("C:\\BIG\\F19*.*", 0), 0);
  EXPECT_EQ(FileCount, 1 + 10 + 100);
  EXPECT_FALSE(FileListCut);
}

TEST_F(GetFilesTest, LongDirectoryNamesFillTheNamesBeforeTheTable) {
  // 520 directories of 12-character names take 14 bytes each with their
  // marker: more than FileNames holds.
  char name[32];
  for (int i = 0; i < 520; ++i) {
    std::snprintf(name, sizeof name, "c/d/d%07d.abc", i);
    tmp.Dir(name);
  }
  Boot();
  ASSERT_EQ(GetFiles("C:\\D\\*.*", FA_DIREC), 0);
  ExpectInsideTheStore();
  EXPECT_TRUE(FileListCut);
  EXPECT_LT(FileCount, kFileListEntries);
  EXPECT_EQ(FileList[0], std::string("<.."));
  EXPECT_EQ(FileList[1], std::string("<D0000000.ABC"));
}

TEST_F(GetFilesTest, OddHostNamesAreListedAsDosNames) {
  const char* host[] = {"my file.txt", "a.b.c.txt", "\xc3\xbcn\xc3\xaf.txt", "Case.TXT", "case.txt",
                        "a very long name indeed.document"};
  for (const char* h : host) tmp.File(std::string("c/odd/") + h, "data");
  Boot();
  auto before = HostState();
  ASSERT_EQ(GetFiles("C:\\ODD\\*.*", FA_DIREC), 0);
  ExpectInsideTheStore();
  Names got = Entries(FileList);
  ASSERT_EQ(got.size(), std::size(host) + 1);
  EXPECT_EQ(got.back(), "<..");
  EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), got.size());
  for (size_t i = 0; i + 1 < std::size(host); ++i) {
    EXPECT_LE(got[i].size(), 12u) << got[i];
    EXPECT_LE(strcasecmp(got[i].c_str(), got[i + 1].c_str()), 0) << "in name order";
  }
  EXPECT_EQ(HostState(), before) << "listing writes nothing";
}

TEST_F(GetFilesTest, AnUnreadableSubdirectoryIsListedButCannotBeRead) {
  tmp.File("c/locked/inside.txt");
  tmp.File("c/a.txt");
  chmod((tmp / "c/locked").c_str(), 0);
  chmod(tmp.path().c_str(), 0755);
  Boot();
  // Root reads every directory; look at it as an ordinary user.
  bool was_root = geteuid() == 0;
  if (was_root) {
    ASSERT_EQ(seteuid(65534), 0);
  }
  int16_t root = GetFiles("C:\\*.*", FA_DIREC);
  Names root_list = Entries(FileList);
  int16_t locked = GetFiles("C:\\LOCKED\\*.*", FA_DIREC);
  int16_t count = FileCount;
  if (was_root) {
    ASSERT_EQ(seteuid(0), 0);
  }
  EXPECT_EQ(root, 0);
  EXPECT_EQ(root_list, (Names{"A.TXT", "<LOCKED"}));
  EXPECT_GT(locked, 0);
  EXPECT_EQ(count, 0);
}
