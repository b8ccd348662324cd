#pragma once
// How the layers below the UI (the start-up, bus mode, the park) open and close its windows. The
// window manager sets the hooks when its library loads; without a UI linked in nothing opens.
#include <any>
#include <vector>

#include "core/WindowId.h"

using WindowArgs = std::vector<std::any>;

class Screens {
 public:
  static void Open(WindowId id, const WindowArgs& values = {});
  static void Close(WindowId id);
  static bool IsOpened(WindowId id);

  struct Hooks {
    void (*open)(WindowId, const WindowArgs&);
    void (*close)(WindowId);
    bool (*isOpened)(WindowId);
  };
  static inline Hooks hooks{};  // constant-initialised to nulls, before any library sets them
};
