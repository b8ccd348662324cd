/*
 * Walks the loaded libraries and marks the driver's as not to be unloaded, in address-sanitizer
 * builds only; it has to run once the driver is loaded.
 */
#include "platform/render/detail/DriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <initializer_list>

#if defined(__SANITIZE_ADDRESS__)
#define FF_PIN_DRIVER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FF_PIN_DRIVER 1
#endif
#endif

namespace eng::detail {

#ifdef FF_PIN_DRIVER
namespace {
// The libraries of the driver, by a part of their file name.
bool IsDriverLibrary(const char* path) {
  for (const char* part : {"_dri.so", "libgallium", "libLLVM", "libglapi", "libEGL_mesa", "libGLX_mesa", "libdrm"})
    if (std::strstr(path, part)) return true;
  return false;
}

// RTLD_NOLOAD loads nothing new: it only adds RTLD_NODELETE to a library already present.
// Returning 0 continues the walk.
int Pin(dl_phdr_info* info, size_t, void*) {
  if (info->dlpi_name && IsDriverLibrary(info->dlpi_name))
    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}
}  // namespace

void PinDriverLibraries() { dl_iterate_phdr(Pin, nullptr); }
#else
void PinDriverLibraries() {}
#endif

}  // namespace eng::detail
