// Test entry for every test binary: each test runs in a process of its
// own, as CTest runs them, because the library keeps its state in statics
// (one machine and one library per process, as on the PC).  Run directly,
// a binary starts itself again once per selected test.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SelectedTests(const char* self, const std::string& filter) {
  std::string cmd = "TAZU_TEST_CHILD=1 '" + std::string(self) + "' --gtest_list_tests";
  if (!filter.empty()) cmd += " '--gtest_filter=" + filter + "'";
  std::vector<std::string> names;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return names;
  char line[4096];
  std::string suite;
  while (std::fgets(line, sizeof line, p)) {
    std::string s(line);
    s = s.substr(0, s.find_first_of("#\n"));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.empty()) continue;
    if (s[0] != ' ') {
      suite = s;
    } else {
      names.push_back(suite + s.substr(s.find_first_not_of(' ')));
    }
  }
  pclose(p);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  bool plain = std::getenv("TAZU_TEST_CHILD") != nullptr;
  std::string filter;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--gtest_filter=", 15) == 0) filter = argv[i] + 15;
    if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) plain = true;
  }
  std::vector<std::string> tests;
  if (!plain) tests = SelectedTests(argv[0], filter);
  if (plain || tests.size() <= 1) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
  }
  int failed = 0;
  for (const std::string& name : tests) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
      setenv("TAZU_TEST_CHILD", "1", 1);
      std::string f = "--gtest_filter=" + name;
      execl(argv[0], argv[0], f.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok) {
      ++failed;
      std::printf("FAILED: %s\n", name.c_str());
    }
  }
  std::printf("%zu passed, %d failed\n", tests.size() - size_t(failed), failed);
  return failed ? 1 : 0;
}
