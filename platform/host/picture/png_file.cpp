#include "picture/png_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "picture/font.h"

#ifdef TAZU_HAVE_PNG
#include <png.h>
#endif

namespace tazu::host {

bool CanWritePng() {
#ifdef TAZU_HAVE_PNG
  return HaveFont();
#else
  return false;
#endif
}

std::string SnapshotUnavailable() {
#ifndef TAZU_HAVE_PNG
  return "built without libpng (Debian: libpng-dev): no PNG screenshots";
#else
  if (!HaveFont()) return "built without the Unifont glyphs (Debian: unifont): no PNG screenshots";
  return "";
#endif
}

#ifdef TAZU_HAVE_PNG
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

void OnPngError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Kept apart from WritePng so that no object with a destructor lives in
// the frame that setjmp returns to.
bool Encode(FILE* f, const Picture& picture, const std::vector<png_bytep>& rows, std::string* message) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, message, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace
#endif

bool WritePng(const Picture& picture, const std::string& path, std::string* error) {
#ifdef TAZU_HAVE_PNG
  if (picture.width <= 0 || picture.height <= 0) {
    *error = "the screen has no size";
    return false;
  }
  std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
  if (!f) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::vector<png_byte> rgb(size_t(picture.width) * size_t(picture.height) * 3);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    uint32_t p = picture.pixels[i];
    rgb[i * 3] = png_byte(p >> 16);
    rgb[i * 3 + 1] = png_byte(p >> 8);
    rgb[i * 3 + 2] = png_byte(p);
  }
  std::vector<png_bytep> rows(size_t(picture.height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = &rgb[y * size_t(picture.width) * 3];
  std::string message;
  bool ok = Encode(f.get(), picture, rows, &message);
  if (std::fclose(f.release()) != 0 && ok) {  // a full disk shows here
    message = std::strerror(errno);
    ok = false;
  }
  if (!ok) *error = "cannot write " + path + ": " + (message.empty() ? "libpng failed" : message);
  return ok;
#else
  (void)picture, (void)path;
  *error = SnapshotUnavailable();
  return false;
#endif
}

bool WriteScreenPng(const std::string& path, std::string* error) {
  if (!CanWritePng()) {
    *error = SnapshotUnavailable();
    return false;
  }
  return WritePng(Rasterize(pc::CurrentDisplay()), path, error);
}

}  // namespace tazu::host
