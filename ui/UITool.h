#pragma once
// Loads and unloads the game's UI packages: each at most once, concurrent requests share one
// load, and packages requested as persistent survive RemoveAllPackage.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DelegateDef.h"
#include "platform/core/Math.h"

namespace eng {
class UILoader;
}

class UITool {
 public:
  using Callback = calleeVoid;
  using OnBandleLoaded = std::function<void(const std::string& bundlePath, const std::string& packName)>;
  using UseBandleMode = std::function<bool(const std::string& packageName)>;
  using AsyncLoadBandle = std::function<void(const std::string& packageName, OnBandleLoaded done)>;

  static inline std::string UI_DIR = "UI/";

  // Callbacks are compared by identity: the same callback (or a copy of it) given twice while
  // a load runs is stored once.
  static void LoadUIPackage(const std::string& packageName, Callback onComplete, bool needDisposeWhenRestart,
                            const std::string& dirOffset = "");
  static void LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart) {
    LoadUIPackage(packageName, nullptr, needDisposeWhenRestart, "");
  }
  static bool HasLoaded(const std::string& packageName);
  static void RemoveAllPackage();
  static void RemovePackage(const std::string& packageName);
  static void Init4ABMode(UseBandleMode calleeUseBandle, AsyncLoadBandle calleeLoadBandle);
  static bool IsPersistent(const std::string& packageName);
  static bool IsLoading(const std::string& packageName) { return _dicLoadingCallBack.count(packageName) > 0; }
  // Forgets every package and setting (a fresh start in tests).
  static void Reset();
  // True when the loader is shown and the pixel of its texture under the global UI point is not
  // transparent black (all four channels 0): a tap on the empty corners of a picture misses it.
  static bool HitTest(eng::UILoader* loader, eng::Vec2 posGlobal);

 private:
  static void OnPackAdded(const std::string& name);
  static void OnPackBandleLoaded(const std::string& bundlePath, const std::string& packName);
  static inline std::vector<std::string> _lstPackAdded;
  static inline std::vector<std::string> _lstPackPersistence;
  static inline std::map<std::string, std::vector<Callback>> _dicLoadingCallBack;
  static inline UseBandleMode _calleeUseBandleMode;
  static inline AsyncLoadBandle _calleeLoadBandle;
};
