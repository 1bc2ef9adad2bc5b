// A system library opened when the program first needs it (dlopen), not
// linked: a run that never needs it neither loads it nor what it brings in
// (SDL2 brings X11, Wayland, PulseAudio, ALSA ...).  Its functions go into
// a table with one member for each, typed from the library's own header:
//
//   #define PNG_FUNCTIONS(X) X(png_create_write_struct) X(png_init_io)
//   struct PngFunctions { PNG_FUNCTIONS(TAZU_LIBRARY_POINTER) };
//   ... bool ok = true PNG_FUNCTIONS(TAZU_LIBRARY_FIND);  // with `lib` and `table` in scope
#pragma once

#include <string>

namespace tazu::host {

class SharedLibrary {
 public:
  // Opens the library by its file name (soname), for the rest of the
  // process; `package` is what provides it, named in the reason when it
  // cannot be opened.
  SharedLibrary(const char* soname, const char* package);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Points *fn at the library's function `name`: false when the library
  // is not open or lacks it, and Error() says so.
  template <typename Fn>
  bool Find(const char* name, Fn* fn) {
    void* address = Symbol(name);
    *fn = reinterpret_cast<Fn>(address);
    return address != nullptr;
  }
  // The one-line reason of the first failure, or "".
  const std::string& Error() const { return error_; }

 private:
  void* Symbol(const char* name);

  void* handle_;
  std::string package_;
  std::string error_;
};

}  // namespace tazu::host

#define TAZU_LIBRARY_POINTER(name) decltype(&::name) name = nullptr;
#define TAZU_LIBRARY_FIND(name) &&lib.Find(#name, &table.name)
