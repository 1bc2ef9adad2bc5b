#include "picture/png_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "picture/font.h"

#ifdef TAZU_HAVE_PNG
#include <png.h>

#include "shared_library.h"
#endif

namespace tazu::host {

#ifdef TAZU_HAVE_PNG
namespace {

// libpng, opened with the first picture written.
#define TAZU_PNG_FUNCTIONS(X)                                                                               \
  X(png_create_write_struct) X(png_create_info_struct) X(png_destroy_write_struct) X(png_get_error_ptr)     \
  X(png_longjmp) X(png_set_longjmp_fn) X(png_init_io) X(png_set_IHDR) X(png_write_info) X(png_write_image) \
  X(png_write_end)

struct PngFunctions {
  TAZU_PNG_FUNCTIONS(TAZU_LIBRARY_POINTER)
};

// The library built against (libpng16.so.16 for 1.6); null when it cannot
// be loaded, with the reason in *why_not.
const PngFunctions* LoadPng(std::string* why_not) {
#define TAZU_TEXT(x) #x
#define TAZU_NUMBER(x) TAZU_TEXT(x)
  static SharedLibrary lib("libpng" TAZU_NUMBER(PNG_LIBPNG_VER_DLLNUM) ".so." TAZU_NUMBER(PNG_LIBPNG_VER_SONUM),
                           "libpng" TAZU_NUMBER(PNG_LIBPNG_VER_DLLNUM) "-" TAZU_NUMBER(PNG_LIBPNG_VER_SONUM));
#undef TAZU_NUMBER
#undef TAZU_TEXT
  static PngFunctions table;
  static const bool loaded = true TAZU_PNG_FUNCTIONS(TAZU_LIBRARY_FIND);
  if (!loaded && why_not) *why_not = lib.Error();
  return loaded ? &table : nullptr;
}

}  // namespace
#endif

bool CanWritePng() { return SnapshotUnavailable().empty(); }

std::string SnapshotUnavailable() {
#ifndef TAZU_HAVE_PNG
  return "built without libpng (Debian: libpng-dev): no PNG screenshots";
#else
  if (!HaveFont()) return "built without the Unifont glyphs (Debian: unifont): no PNG screenshots";
  std::string why_not;
  if (!LoadPng(&why_not)) return why_not + ": no PNG screenshots";
  return "";
#endif
}

#ifdef TAZU_HAVE_PNG
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

void OnPngError(png_structp png, png_const_charp message) {
  const PngFunctions& f = *LoadPng(nullptr);
  *static_cast<std::string*>(f.png_get_error_ptr(png)) = message;
  f.png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Kept apart from WritePng so that no object with a destructor lives in
// the frame that setjmp returns to.
bool Encode(const PngFunctions& lib, FILE* f, const Picture& picture, const std::vector<png_bytep>& rows,
            std::string* message) {
  png_structp png = lib.png_create_write_struct(PNG_LIBPNG_VER_STRING, message, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = lib.png_create_info_struct(png);
  // png_jmpbuf(png), through the table.
  if (!info || setjmp(*lib.png_set_longjmp_fn(png, longjmp, sizeof(jmp_buf)))) {
    lib.png_destroy_write_struct(&png, &info);
    return false;
  }
  lib.png_init_io(png, f);
  lib.png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8, PNG_COLOR_TYPE_RGB,
                   PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  lib.png_write_info(png, info);
  lib.png_write_image(png, const_cast<png_bytepp>(rows.data()));
  lib.png_write_end(png, nullptr);
  lib.png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace
#endif

bool WritePng(const Picture& picture, const std::string& path, std::string* error) {
#ifdef TAZU_HAVE_PNG
  std::string why_not;
  const PngFunctions* lib = LoadPng(&why_not);
  if (!lib) {
    *error = why_not + ": no PNG screenshots";
    return false;
  }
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
  bool ok = Encode(*lib, f.get(), picture, rows, &message);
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
