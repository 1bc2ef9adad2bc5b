// Whole files into buffers and back, through OpenFile, ReadFile, WriteFile
// and CloseFile, in pieces that each DOS call can take.
#include <algorithm>
#include <cstdint>

#include "files/dos_buffers.h"
#include "tazu/files.h"

namespace {

constexpr int16_t kFileTooBig = 255;
constexpr int16_t kNullBuffer = 9;  // DOS's invalid memory block address
constexpr uint32_t kPiece = 0x8000;
constexpr uint32_t kLargestFile = 0x7FFFFFFF;

// Reads the whole file at path into buffer (capacity bytes), or nothing
// when it is bigger than that.
int16_t Load(const char* path, uint8_t* buffer, uint32_t capacity, uint32_t* length) {
  if (buffer == nullptr && capacity > 0) return kNullBuffer;
  int16_t handle = -1;
  if (int16_t result = OpenFile(path, &handle, 0)) return result;
  int32_t size = 0;
  int16_t result = GetFileSize(handle, &size);
  // DOS's pointer cannot reach the end of a file of 2 GB or more.
  if (result == tazu::files::kPointerPast2GB || (result == 0 && uint32_t(size) > capacity)) result = kFileTooBig;
  if (result == 0) result = tazu::files::ReadPieces(handle, buffer, uint32_t(size));
  int16_t closed = CloseFile(handle);
  if (result == 0) result = closed;
  if (result == 0) *length = uint32_t(size);
  return result;
}

int16_t Save(const char* path, const uint8_t* buffer, uint32_t length) {
  if (buffer == nullptr && length > 0) return kNullBuffer;
  if (length > kLargestFile) return kFileTooBig;
  // Only a file this call made is taken away again: not one that was
  // there, nor a device (which has attributes too).
  int16_t mode = 0;
  bool was_there = GetFileMode(path, &mode) == 0;
  int16_t handle = -1;
  if (int16_t result = CreateFile(path, &handle, 0)) return result;
  int16_t result = tazu::files::WritePieces(handle, buffer, length);
  int16_t closed = CloseFile(handle);
  if (result == 0) result = closed;
  if (result != 0 && !was_there) DeleteFile(path);
  return result;
}

}  // namespace

namespace tazu::files {

int16_t ReadPieces(int16_t handle, uint8_t* buffer, uint32_t length) {
  int16_t result = 0;
  for (uint32_t done = 0; result == 0 && done < length; done += kPiece)
    result = ReadFile(handle, buffer + done, uint16_t(std::min(kPiece, length - done)));
  return result;
}

int16_t WritePieces(int16_t handle, const uint8_t* buffer, uint32_t length) {
  int16_t result = 0;
  for (uint32_t done = 0; result == 0 && done < length; done += kPiece)
    result = WriteFile(handle, buffer + done, uint16_t(std::min(kPiece, length - done)));
  return result;
}

}  // namespace tazu::files

int16_t File2Buf(const char* path, void* buffer, uint16_t size, uint16_t* length) {
  uint32_t read = 0;
  int16_t result = Load(path, static_cast<uint8_t*>(buffer), size, &read);
  if (result == 0 && length) *length = uint16_t(read);
  return result;
}

int16_t Buf2Disk(const char* path, const void* buffer, uint16_t length) {
  return Save(path, static_cast<const uint8_t*>(buffer), length);
}

int16_t HFile2Buf(const char* path, void* buffer, uint32_t size, uint32_t* length) {
  uint32_t read = 0;
  int16_t result = Load(path, static_cast<uint8_t*>(buffer), size, &read);
  if (result == 0 && length) *length = read;
  return result;
}

int16_t HBuf2Disk(const char* path, const void* buffer, uint32_t length) {
  return Save(path, static_cast<const uint8_t*>(buffer), length);
}
