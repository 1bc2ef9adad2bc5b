#include "shared_library.h"

#include <dlfcn.h>

namespace tazu::host {

SharedLibrary::SharedLibrary(const char* soname, const char* package)
    : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)), package_(package) {
  if (!handle_) error_ = std::string(dlerror()) + " (Debian: " + package_ + ")";
}

void* SharedLibrary::Symbol(const char* name) {
  if (!handle_) return nullptr;
  dlerror();
  void* address = dlsym(handle_, name);
  if (!address && error_.empty()) {
    const char* why = dlerror();
    error_ = std::string(why ? why : name) + " (Debian: a newer " + package_ + ")";
  }
  return address;
}

}  // namespace tazu::host
