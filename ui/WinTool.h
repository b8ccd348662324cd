#pragma once
// The game's side of the window framework: which window class, skin and package belong to each
// identifier, registered once at start-up, and the short message toast.
#include <string>
#include <vector>

#include "ui/WindowInfo.h"

class WinTool {
 public:
  struct Window {
    WindowId windowId;
    SkinType skinType;
    WindowType windowType;
    bool multiOpen;
    Window(WindowId id, SkinType uiType, WindowType winType, bool multi)
        : windowId(id), skinType(std::move(uiType)), windowType(std::move(winType)), multiOpen(multi) {}
  };

  // Once per run; later calls return at once.
  static void RegisterWindows();
  static void FlashTip(const std::string& htmlText);
  static constexpr const char* REVIEW_TEXT = "Enjoying the ride? Rate us in the store!";
  static bool isRegistered() { return _isRegistered; }
  // Lets the next RegisterWindows run again (a fresh registry in tests).
  static void ResetRegistration() { _isRegistered = false; }

 private:
  static void InitWindowPackage(const BinderType& binderType, const std::string& packageName,
                                const std::vector<Window>& rows);
  static inline bool _isRegistered = false;
};
