// The drive while the host changes it: another thread swaps a directory
// of the drive for a link to a directory outside, and back, as fast as it
// can, while every call that writes works on that directory.  Nothing
// outside may change, whichever of the two the calls find.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "dos/dos_drives.h"
#include "files/drive_fixture.h"
#include "tazu.h"

namespace {

struct DriveRaceTest : tazu::test::DriveTest {
  // The same names inside and outside, so that a call led outside finds
  // what it looks for there.
  void MakeTrees() {
    for (const char* top : {"c/sub", "outside"}) {
      std::string t = top;
      tmp.File(t + "/victim.txt", "victim");
      tmp.File(t + "/keep.txt", "keep");
      tmp.Dir(t + "/dir");
    }
    tmp.Link("c/swap", "../outside");
  }

  // Names, types, modes and contents of everything under the outside
  // directory, and its own mode.
  std::map<std::string, std::string> Outside() const {
    std::map<std::string, std::string> state;
    std::string top = tmp / "outside";
    struct stat st;
    lstat(top.c_str(), &st);
    state["."] = std::to_string(st.st_mode);
    for (auto& e : std::filesystem::recursive_directory_iterator(top)) {
      lstat(e.path().c_str(), &st);
      std::string what = std::to_string(st.st_mode);
      if (S_ISREG(st.st_mode)) what += " " + tmp.Read(e.path().string().substr(tmp.path().size() + 1));
      state[e.path().string().substr(top.size())] = what;
    }
    return state;
  }

  // Puts the drive's own directory back as it was, through a descriptor
  // that follows it under whichever name it has.
  static void Restore(int sub) {
    fchmodat(sub, "victim.txt", 0644, 0);
    int fd = openat(sub, "victim.txt", O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
      (void)!write(fd, "victim", 6);
      close(fd);
    }
    mkdirat(sub, "dir", 0755);
    for (const char* name : {"moved.txt", "MOVED.TXT", "new.txt", "NEW.TXT"}) unlinkat(sub, name, 0);
    for (const char* name : {"newdir", "NEWDIR"}) unlinkat(sub, name, AT_REMOVEDIR);
  }

  // Every writing call on C:\SUB for `seconds` while the host swaps it.
  void Race(double seconds) {
    int sub = open((tmp / "c/sub").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(sub, 0);
    std::string a = tmp / "c/sub", b = tmp / "c/swap";
    std::atomic<bool> stop{false};
    std::atomic<long> swaps{0};
    std::thread swapper([&] {
      while (!stop) {
        if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) ++swaps;
      }
    });
    long rounds = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      int16_t h = -1;
      DeleteFile("C:\\SUB\\VICTIM.TXT");
      Restore(sub);
      RenameFile("C:\\SUB\\VICTIM.TXT", "C:\\SUB\\MOVED.TXT");
      Restore(sub);
      MakeDir("C:\\SUB\\NEWDIR");
      RemoveDir("C:\\SUB\\DIR");
      SetFileMode("C:\\SUB\\KEEP.TXT", FA_RDONLY);
      SetFileMode("C:\\SUB\\KEEP.TXT", 0);
      if (CreateFile("C:\\SUB\\NEW.TXT", &h, 0) == 0) CloseFile(h);
      if (CreateFile("C:\\SUB\\VICTIM.TXT", &h, 0) == 0) CloseFile(h);
      Buf2Disk("C:\\SUB\\VICTIM.TXT", "written", 7);
      if (OpenFile("C:\\SUB\\KEEP.TXT", &h, 2) == 0) {
        WriteFile(h, "X", 1);
        CloseFile(h);
      }
      Restore(sub);
      ++rounds;
    }
    stop = true;
    swapper.join();
    struct stat st;
    if (lstat(a.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
    close(sub);
    EXPECT_GT(swaps.load(), 1000) << "the host changed the drive under the calls";
    EXPECT_GT(rounds, 10);
  }
};

// No race needed where directory times have whole seconds: a directory
// replaced by a link within the second of the last listing looks as it
// did, and the calls after it must still not follow the link.
TEST_F(DriveRaceTest, ADirectoryReplacedWithinTheSecondIsNotFollowed) {
  MakeTrees();
  Boot();
  tazu::pc::SetListingTimeGrain(1'000'000'000);
  auto before = Outside();
  int16_t mode = 0;
  ASSERT_EQ(GetFileMode("C:\\SUB\\VICTIM.TXT", &mode), 0);
  // The directory's time stays what it was, as within one second.
  struct stat st;
  stat((tmp / "c").c_str(), &st);
  std::filesystem::rename(tmp / "c/sub", tmp / "c/gone");
  tmp.Link("c/sub", "../outside");
  struct timespec times[2] = {st.st_atim, st.st_mtim};
  utimensat(AT_FDCWD, (tmp / "c").c_str(), times, 0);
  EXPECT_NE(DeleteFile("C:\\SUB\\VICTIM.TXT"), 0);
  EXPECT_NE(MakeDir("C:\\SUB\\NEWDIR"), 0);
  EXPECT_NE(Buf2Disk("C:\\SUB\\KEEP.TXT", "written", 7), 0);
  EXPECT_NE(SetFileMode("C:\\SUB\\KEEP.TXT", FA_RDONLY), 0);
  EXPECT_EQ(Outside(), before);
  EXPECT_EQ(tmp.Read("c/gone/victim.txt"), "victim");
}

TEST_F(DriveRaceTest, AWritingCallNeverActsOutsideWhileADirectoryIsSwappedForALink) {
  MakeTrees();
  Boot();
  auto before = Outside();
  Race(3);
  EXPECT_EQ(Outside(), before);
}

// With whole-second directory times a listing cannot tell a directory
// replaced within the same second from the one it read.
TEST_F(DriveRaceTest, TheSameOnAFileSystemWithWholeSecondTimes) {
  MakeTrees();
  Boot();
  tazu::pc::SetListingTimeGrain(1'000'000'000);
  auto before = Outside();
  Race(3);
  EXPECT_EQ(Outside(), before);
}

}  // namespace
