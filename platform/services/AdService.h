#pragma once
// The local advertising service: placements from "cfg/AdCfg" with simulated load times and
// fill, full-screen ads shown through a presenter the game installs (the ad window), and the
// ready / video-state callbacks the game's placements listen to. Times are real seconds since
// start-up, so the virtual clock drives it exactly.
//   mode Always: every load fills after its load time; None: nothing ever fills;
//   Flaky: a load fills with the placement's fill rate (seeded draw), else it fails.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace eng {

enum class AdMode { None, Always, Flaky };

struct AdPlacement {
  std::string name;
  std::string type;  // interstitial, rewarded, banner, native
  float loadSec = 1;
  float fill = 1;
  float ecpm = 0;  // estimated earnings per thousand impressions; 0: none reported
  bool isAvaiable = false;
  bool loading = false;
  double readyAt = 0;
  double loadStartedAt = 0;
  int64_t requests = 0;  // loads asked for
  int64_t fills = 0;     // loads that filled
};

// One thing the service did with a placement, as it reports it:
//   "ad_request" a load starts; "ad_loaded" it filled (loadSec); "ad_load_failed" it did not
//   (reason "no_fill"); "ad_scene_show" the game asked to show it; "ad_show_failed" it could not
//   (reason "not_ready" or "busy"); "ad_show" it is on screen (an estimated paid value when the
//   placement has an eCPM); "ad_reward" a rewarded one was watched to the end; "ad_close" it
//   went (reason "skipped" for a rewarded one closed early).
struct AdEvent {
  const char* name = "";
  const AdPlacement* placement = nullptr;
  const char* reason = "";
  double loadSec = -1;
  int paidType = 0;  // 1: an estimate of the service's own
  double paidValue = 0;
};

class AdService : public System {
 public:
  static AdService& inst();
  // Reads the placements from the JSON text of "cfg/AdCfg"; false (and no placements) when broken.
  bool Configure(const std::string& cfgJson, AdMode mode, uint64_t seed = 1);
  static AdMode ParseMode(const std::string& s);  // "none" | "always" | "flaky"; Always otherwise
  AdMode mode() const { return _mode; }

  // Start-up order: InitAd, then AppStart; `onReady` runs `readyDelay` seconds later.
  void InitAd();
  void AppStart();
  std::function<void()> onReady;
  std::function<void(bool available)> onVideoStateChange;
  std::function<void()> onTicker;  // periodic check, every `tickerSec`
  std::function<void(const AdEvent&)> onEvent;
  float readyDelay = 0.5f;
  float tickerSec = 10;

  bool IsAvaiable(const std::string& name) const;
  AdPlacement* FetchScene(const std::string& name);
  void Load(const std::string& name);
  void Show(const std::string& name, std::function<void()> onClose);
  void Show(const std::string& name, std::function<void(bool rewarded)> onClose);
  void ShowBanner(const std::string& name);
  void CloseAllBanner();
  bool bannerShown() const { return _bannerShown; }
  bool showing() const { return _showing; }
  int shownCount(const std::string& name) const;

  // Shows a full-screen ad; calls `done(watchedToEnd)` when it closes. Without a presenter an
  // ad closes at once, unwatched.
  std::function<void(const std::string& name, bool rewarded, std::function<void(bool watched)> done)> presenter;

  void Reset();
  void AfterLateUpdate() override;
  void OnShutdown() override;

 private:
  AdService() = default;
  void Present(const std::string& name, bool rewarded, std::function<void(bool)> done);
  void SetAvailable(AdPlacement& p, bool available);
  void ReportShow(const AdPlacement& p) const;
  void Report(const AdEvent& e) const {
    if (onEvent) onEvent(e);
  }
  std::vector<AdPlacement> _placements;
  std::vector<std::pair<std::string, int>> _shown;
  AdMode _mode = AdMode::Always;
  std::mt19937_64 _rng{1};
  bool _attached = false;
  bool _bannerShown = false;
  bool _showing = false;
  bool _started = false;
  double _readyAt = -1;
  double _nextTicker = 0;
};

}  // namespace eng
