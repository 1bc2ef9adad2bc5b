// A fuzz target: the libFuzzer entry point, and the pieces its input is
// best made of, for the fixed-seed random run that stands in for libFuzzer
// where it is not there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace tazu::test {

std::vector<std::string> FuzzTokens();

// A broken invariant: abort, so that libFuzzer (or the test) reports the input.
[[noreturn]] void FuzzFailure(const char* what, const uint8_t* data, size_t size);

}  // namespace tazu::test
