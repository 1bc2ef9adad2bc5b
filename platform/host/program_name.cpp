#include "program_name.h"

#include <filesystem>

namespace tazu::host {
namespace {
std::string g_name = "tazudemo";
}

const std::string& ProgramName() { return g_name; }

void SetProgramName(const char* argv0) {
  if (argv0 && *argv0) g_name = std::filesystem::path(argv0).filename().string();
}

}  // namespace tazu::host
