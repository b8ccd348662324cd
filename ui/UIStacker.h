#pragma once
// Watches the windows on the UI root: which full-screen window is on top (only it stays
// visible), the banner room, and the name of the active state.
#include <functional>
#include <string>

class WindowExtend;

class UIStacker {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  static inline std::string _curState = "NONE";
  static inline std::string _curActiveState;
  static inline std::function<void(const std::string&)> OnActiveChange;

  static void OnWindowOpen() { UpdateActiveState(); }
  static void OnWindowClose() { UpdateActiveState(); }
  static void UpdateUIState(const std::string& state);
  static const std::string& CurStateName() { return _curActiveState; }
  static void OcclusionFullWinUpdate(bool hiddenAll);
  static void AdaptWinValidateSize();
  // The topmost visible window on the root, or null.
  static WindowExtend* GRootTopVisibleWin();
  static void UpdateActiveState();
};
