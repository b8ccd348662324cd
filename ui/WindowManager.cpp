/*
 * Keeps two tables, the registered window kinds and the live instances by key, and tracks
 * single-instance windows in the state lists. Open creates or re-shows a window and Close hides or
 * frees it; each adds a one-shot handler to the window's onOpened or onClosed event, which
 * completes the state change. Multi-open windows skip the lists. A kind must be registered before
 * Open, and its entry must outlive its windows, which hold a pointer to it.
 */
#include "ui/WindowManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/RunStatics.h"
#include "platform/ui/UIRoot.h"
#include "ui/WindowExtend.h"

namespace {
// The constant exists for its initialiser, which hands ResetState to the shutdown hooks during
// static initialisation.
const bool kStaticsReset = eng::RunStatics::OnShutdown(&WindowManager::ResetState);
}  // namespace

namespace {
// The layers below open windows through Screens; these are its hooks.
const bool kScreensHooked = [] {
  Screens::hooks.open = [](WindowId id, const WindowArgs& values) { WindowManager::Open(id, values); };
  Screens::hooks.close = [](WindowId id) { WindowManager::Close(id); };
  Screens::hooks.isOpened = &WindowManager::IsOpened;
  return true;
}();
}  // namespace

bool WindowManager::In(const std::vector<WindowId>& list, WindowId id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void WindowManager::Erase(std::vector<WindowId>& list, WindowId id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

void WindowManager::Register(WindowId windowId, const std::string& packageName, const BinderType& binderType,
                             const SkinType& uiType, const WindowType& windowType, bool multiOpen) {
  // The first registration wins, so a repeat leaves the entry that windows may already point to
  // unchanged.
  if (_dicWindowInfo.count(windowId)) {
    eng::Log::Warning("@WindowManager registered {}", WindowIdName(windowId));
    return;
  }
  _dicWindowInfo[windowId] = WindowInfo{windowId, packageName, binderType, uiType, windowType, multiOpen};
}

const WindowInfo* WindowManager::GetWindowInfo(WindowId windowId) {
  auto it = _dicWindowInfo.find(windowId);
  if (it == _dicWindowInfo.end()) {
    eng::Log::Warning("@WindowManager unregister {}", WindowIdName(windowId));
    return nullptr;
  }
  // Map nodes do not move on insertion, so this pointer stays valid until ResetAll clears the
  // registrations.
  return &it->second;
}

// Returns null without a warning; a class registered under two identifiers gives the lower one.
const WindowInfo* WindowManager::GetWindowInfo(std::type_index windowType) {
  for (auto& [id, info] : _dicWindowInfo)
    if (info.windowType.type == windowType) return &info;
  return nullptr;
}

WindowExtend* WindowManager::GetWindow(const std::string& uuid) {
  auto it = _dicInstancedWindow.find(uuid);
  return it == _dicInstancedWindow.end() ? nullptr : it->second.get();
}

// Follows creation order, so with several instances of a multi-open window the oldest surviving
// one is returned.
WindowExtend* WindowManager::GetWindow(WindowId windowId) {
  for (auto& key : _instanceOrder) {
    WindowExtend* w = GetWindow(key);
    if (w && w->windowInfo && w->windowInfo->windowId == windowId) return w;
  }
  return nullptr;
}

std::vector<std::string> WindowManager::GetWindows(WindowId windowId) {
  std::vector<std::string> keys;
  for (auto& key : _instanceOrder) {
    WindowExtend* w = GetWindow(key);
    if (w && w->windowInfo && w->windowInfo->windowId == windowId) keys.push_back(key);
  }
  return keys;
}

bool WindowManager::HasWindowInStage() {
  for (auto& [key, w] : _dicInstancedWindow)
    if (w && w->isShowing()) return true;
  return false;
}

bool WindowManager::IsOpened(WindowId id) { return In(_lstOpenedWindow, id); }
bool WindowManager::IsOpening(WindowId id) { return In(_lstOpeningWindow, id); }
bool WindowManager::IsClosing(WindowId id) { return In(_lstClosingWindow, id); }

void WindowManager::Open(WindowId windowId, std::function<void()> onOpened, const WindowArgs& values) {
  const WindowInfo* info = GetWindowInfo(windowId);
  if (!info) return;
  const char* name = WindowIdName(windowId);
  if (!info->multiOpen) {
    // Opening and closing are tested before opened because the lists overlap: a closing window
    // stays in the opened list until onClosed, and a re-shown one is in both opened and opening.
    if (IsOpening(windowId)) {
      eng::Log::Warning("@WindowManager can't open opening window {}", name);
      return;
    }
    if (IsClosing(windowId)) {
      eng::Log::Warning("@WindowManager can't open closing window {}", name);
      return;
    }
    if (IsOpened(windowId)) {
      WindowExtend* win = GetWindow(windowId);
      if (!win || win->isShowing()) {
        eng::Log::Warning("@WindowManager window has added into stage {}", name);
        return;
      }
      // A kept, hidden instance: show it again.
      win->onOpened.Add([win, windowId, onOpened](eng::UIEventContext&) {
        win->onOpened.Clear();
        Erase(_lstOpeningWindow, windowId);
        if (onOpened) onOpened();
      });
      // The opened entry is already there, so only opening is added, and the handler takes it out
      // again.
      _lstOpeningWindow.push_back(windowId);
      win->ReShow(values);
      return;
    }
  }
  WindowExtend* win = info->windowType.create(values);
  _dicInstancedWindow[win->uuid] = win;
  _instanceOrder.push_back(win->uuid);
  const bool multi = info->multiOpen;
  // The handler and the opening entry must be in place before Show, since the show animation fires
  // onOpened as its first step. Clearing the list makes the handler one-shot.
  win->onOpened.Add([win, windowId, multi, onOpened](eng::UIEventContext&) {
    win->onOpened.Clear();
    if (!multi) {
      Erase(_lstOpeningWindow, windowId);
      _lstOpenedWindow.push_back(windowId);
    }
    if (onOpened) onOpened();
  });
  if (!multi) _lstOpeningWindow.push_back(windowId);
  win->Show();
}

void WindowManager::Close(WindowId windowId, bool onlyHide) {
  for (auto& key : GetWindows(windowId)) Close(key, onlyHide);
}

void WindowManager::Close(const std::string& uuid, bool onlyHide) {
  WindowExtend* win = GetWindow(uuid);
  if (!win) return;
  const WindowInfo* info = win->windowInfo;
  const WindowId id = info->windowId;
  const bool multi = info->multiOpen;
  if (!multi) {
    if (IsOpening(id)) {
      eng::Log::Warning("@WindowManager can't close opening window {}", WindowIdName(id));
      return;
    }
    if (IsClosing(id)) {
      eng::Log::Warning("@WindowManager can't close closing window {}", WindowIdName(id));
      return;
    }
  }
  // The caller may pass the window's own uuid member, which dies with the window, so the handler
  // keeps a copy.
  const std::string key = uuid;
  win->onClosed.Add([win, id, multi, onlyHide, key](eng::UIEventContext&) {
    win->onClosed.Clear();
    if (!multi) Erase(_lstClosingWindow, id);
    // A window that is only hidden keeps its opened entry and its instance record; that is how a
    // later Open finds it to show again.
    if (onlyHide) return;
    if (!multi) Erase(_lstOpenedWindow, id);
    _dicInstancedWindow.erase(key);
    std::erase(_instanceOrder, key);
  });
  if (!multi) _lstClosingWindow.push_back(id);
  // OnHide reads this flag, so it has to be set before Hide.
  win->onlyHideWhenClose = onlyHide;
  if (win->isShowing()) {
    win->Hide();
  } else {
    // Already off the root (a kept, hidden window): nothing will animate, so finish now.
    eng::UIEventContext ctx;
    win->onClosed.Call(ctx);
    if (!onlyHide) eng::UIRoot::inst().HideWindowImmediately(win, true);
  }
}

void WindowManager::CloseAllWindow() {
  // Works on a copy because Close can erase keys from _instanceOrder while the loop runs.
  auto keys = _instanceOrder;
  for (auto& key : keys) Close(key, false);
}

void WindowManager::CloseAllWindowWithout(WindowId windowId) {
  auto keys = _instanceOrder;
  for (auto& key : keys) {
    WindowExtend* w = GetWindow(key);
    if (w && w->windowId() != windowId) Close(key, false);
  }
}

// After a full close the onClosed handler has already removed the key, so this returns early.
void WindowManager::ForgetInstance(WindowExtend* win) {
  auto it = _dicInstancedWindow.find(win->uuid);
  if (it == _dicInstancedWindow.end() || it->second != win) return;
  // Erased first so that the GetWindow check below sees only other instances; the state lists are
  // cleared only if none is left.
  _dicInstancedWindow.erase(it);
  std::erase(_instanceOrder, win->uuid);
  if (win->windowInfo && !win->windowInfo->multiOpen && !GetWindow(win->windowInfo->windowId)) {
    const WindowId id = win->windowInfo->windowId;
    Erase(_lstOpeningWindow, id);
    Erase(_lstOpenedWindow, id);
    Erase(_lstClosingWindow, id);
  }
}

void WindowManager::ResetState() {
  _lstOpeningWindow.clear();
  _lstOpenedWindow.clear();
  _lstClosingWindow.clear();
  _dicInstancedWindow.clear();
  _instanceOrder.clear();
}

void WindowManager::ResetAll() {
  ResetState();
  _dicWindowInfo.clear();
}
