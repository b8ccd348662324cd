#pragma once
// The one way to open and close the game's windows. Per single-instance identifier it keeps a
// small state machine in three lists (opening → opened → closing) and refuses overlapping
// requests with a warning that says why.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "ui/WindowInfo.h"

class WindowManager {
 public:
  static void Register(WindowId windowId, const std::string& packageName, const BinderType& binderType,
                       const SkinType& uiType, const WindowType& windowType, bool multiOpen);
  static const WindowInfo* GetWindowInfo(WindowId windowId);
  static const WindowInfo* GetWindowInfo(std::type_index windowType);
  static WindowExtend* GetWindow(const std::string& uuid);
  static WindowExtend* GetWindow(WindowId windowId);
  template <class W>
  static W* GetWindow(WindowId windowId) {
    return dynamic_cast<W*>(GetWindow(windowId));
  }
  static std::vector<std::string> GetWindows(WindowId windowId);
  static bool HasWindowInStage();
  static bool IsOpened(WindowId id);
  static bool IsOpening(WindowId id);
  static bool IsClosing(WindowId id);

  static void Open(WindowId windowId, const WindowArgs& values = {}) { Open(windowId, nullptr, values); }
  static void Open(WindowId windowId, std::function<void()> onOpened, const WindowArgs& values = {});
  static void Close(WindowId windowId, bool onlyHide = false);
  static void Close(const std::string& uuid, bool onlyHide = false);
  static void CloseAllWindow();
  static void CloseAllWindowWithout(WindowId windowId);

  // A window being freed without a close (the UI shutting down) leaves the registry here.
  static void ForgetInstance(WindowExtend* win);
  // Drops every entry and instance record (a fresh engine in tests); registrations stay.
  static void ResetState();
  // Drops the registrations as well.
  static void ResetAll();

 private:
  static bool In(const std::vector<WindowId>& list, WindowId id);
  static void Erase(std::vector<WindowId>& list, WindowId id);
  static inline std::map<WindowId, WindowInfo> _dicWindowInfo;
  static inline std::vector<WindowId> _lstOpeningWindow;
  static inline std::vector<WindowId> _lstOpenedWindow;
  static inline std::vector<WindowId> _lstClosingWindow;
  static inline std::map<std::string, eng::Ref<WindowExtend>> _dicInstancedWindow;  // a freed window tests false
  static inline std::vector<std::string> _instanceOrder;  // keys in creation order, for "first" lookups
};
