// Reading back what a headless run recorded with --sound=FILE.wav.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline uint32_t Le32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
inline uint16_t Le16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

inline std::string TempWav(const char* name) {
  return testing::TempDir() + "tazu-" + name + "-" + std::to_string(getpid()) + ".wav";
}

// The samples of a mono 16-bit PCM file, checking its header.
inline std::vector<float> ReadWav(const std::string& path, uint32_t* rate) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_GE(bytes.size(), 44u);
  if (bytes.size() < 44) return {};
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le16(bytes, 20), 1);  // PCM
  EXPECT_EQ(Le16(bytes, 22), 1);  // mono
  EXPECT_EQ(Le16(bytes, 34), 16);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  uint32_t data = Le32(bytes, 40);
  EXPECT_EQ(Le32(bytes, 4), 36 + data);
  EXPECT_EQ(bytes.size(), 44 + size_t(data));
  *rate = Le32(bytes, 24);
  std::vector<float> samples;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) samples.push_back(float(int16_t(Le16(bytes, i))) / 32768.0f);
  return samples;
}
