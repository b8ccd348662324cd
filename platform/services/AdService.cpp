/*
 * Simulates ad loads and shows on the engine's real-time clock. A load only marks a placement and
 * sets its due time; the per-frame update later settles it as filled or failed. A filled
 * full-screen placement can be presented once, then has to load again. Both Show overloads share
 * one path, which keeps a "showing" flag set until the presenter calls back.
 */
#include "platform/services/AdService.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {

AdService& AdService::inst() {
  static AdService service;
  // Tried again at each call, so a call made before the engine runs still returns a usable service
  // and a later one attaches it. The same test attaches it again after OnShutdown.
  if (!service._attached && Engine::running()) {
    Engine::AddSystem(&service, 950);
    service._attached = true;
  }
  return service;
}

AdMode AdService::ParseMode(const std::string& s) {
  if (s == "none") return AdMode::None;
  if (s == "flaky") return AdMode::Flaky;
  return AdMode::Always;
}

bool AdService::Configure(const std::string& cfgJson, AdMode mode, uint64_t seed) {
  // Ends the life of every AdPlacement, so pointers from FetchScene must not be kept across this
  // call.
  _placements.clear();
  _mode = mode;
  _rng.seed(seed);
  try {
    auto doc = nlohmann::json::parse(cfgJson);
    // A missing "placements" or "name", or a value of the wrong type, throws; the other fields
    // fall back to defaults. A throw halfway also drops the placements already read.
    for (auto& p : doc.at("placements")) {
      AdPlacement ap;
      ap.name = p.at("name").get<std::string>();
      ap.type = p.value("type", "interstitial");
      ap.loadSec = p.value("loadSec", 1.f);
      ap.fill = p.value("fill", 1.f);
      ap.ecpm = p.value("ecpm", 0.f);
      _placements.push_back(ap);
    }
  } catch (const std::exception& e) {
    Log::Error("AdService: the advertising configuration cannot be read ({})", e.what());
    _placements.clear();
    return false;
  }
  return true;
}

// Holds back the ready and ticker callbacks until AppStart. Loads still settle meanwhile.
void AdService::InitAd() { _started = false; }

void AdService::AppStart() {
  _started = true;
  _readyAt = Time::realtimeSinceStartup + readyDelay;
  // The first tick counts from the ready time: with the default delays, AppStart at 2 s gives
  // ready at 2.5 s and the first tick at 12.5 s.
  _nextTicker = _readyAt + tickerSec;
}

bool AdService::IsAvaiable(const std::string& name) const {
  for (auto& p : _placements)
    if (p.name == name) return p.isAvaiable && !_showing;
  return false;
}

AdPlacement* AdService::FetchScene(const std::string& name) {
  for (auto& p : _placements)
    if (p.name == name) return &p;
  return nullptr;
}

void AdService::Load(const std::string& name) {
  AdPlacement* p = FetchScene(name);
  // A repeated call for a ready or loading placement neither restarts its timer nor counts another
  // request.
  if (!p || p->isAvaiable || p->loading) return;
  p->loading = true;
  p->loadStartedAt = Time::realtimeSinceStartup;
  p->readyAt = p->loadStartedAt + p->loadSec;
  ++p->requests;
  Report({.name = "ad_request", .placement = p});
}

void AdService::SetAvailable(AdPlacement& p, bool available) {
  if (p.isAvaiable == available) return;
  p.isAvaiable = available;
  if (p.type == "rewarded" && onVideoStateChange) onVideoStateChange(available);
}

int AdService::shownCount(const std::string& name) const {
  for (auto& [n, c] : _shown)
    if (n == name) return c;
  return 0;
}

// Calls `done` without a null check, so both Show overloads wrap the game's callback in a lambda
// that tests it.
void AdService::Present(const std::string& name, bool rewarded, std::function<void(bool)> done) {
  AdPlacement* p = FetchScene(name);
  if (p) Report({.name = "ad_scene_show", .placement = p});
  if (!p || !p->isAvaiable || _showing) {
    if (p) Report({.name = "ad_show_failed", .placement = p, .reason = _showing ? "busy" : "not_ready"});
    done(false);
    return;
  }
  SetAvailable(*p, false);  // a creative is shown once
  ReportShow(*p);
  bool counted = false;
  for (auto& [n, c] : _shown)
    if (n == name) {
      ++c;
      counted = true;
    }
  if (!counted) _shown.emplace_back(name, 1);
  // Set before the presenter runs, because it may call `finish` at once; set afterwards, the flag
  // would stay on.
  _showing = true;
  auto finish = [this, done, rewarded, name](bool watched) {
    // Cleared before `done`, so the game's close callback can show another ad straight away.
    _showing = false;
    if (const AdPlacement* q = FetchScene(name)) {  // looked up again: the service may have been reset
      if (rewarded && watched) Report({.name = "ad_reward", .placement = q});
      Report({.name = "ad_close", .placement = q, .reason = rewarded && !watched ? "skipped" : ""});
    }
    done(watched);
  };
  if (presenter)
    presenter(name, rewarded, finish);
  else
    finish(false);
}

void AdService::Show(const std::string& name, std::function<void()> onClose) {
  Present(name, false, [onClose](bool) {
    if (onClose) onClose();
  });
}

void AdService::Show(const std::string& name, std::function<void(bool)> onClose) {
  Present(name, true, [onClose](bool watched) {
    if (onClose) onClose(watched);
  });
}

void AdService::ReportShow(const AdPlacement& p) const {
  AdEvent e{.name = "ad_show", .placement = &p};
  if (p.ecpm > 0) {
    e.paidType = 1;
    // eCPM is per thousand impressions, so an eCPM of 5 reports 0.005 for this one.
    e.paidValue = p.ecpm / 1000.0;
  }
  Report(e);
}

void AdService::ShowBanner(const std::string& name) {
  // Also refuses while a full-screen ad is showing. A banner does not use up its fill: after
  // CloseAllBanner it can show again without a new load.
  if (!IsAvaiable(name) || _bannerShown) return;
  _bannerShown = true;
  if (const AdPlacement* p = FetchScene(name)) ReportShow(*p);
}

void AdService::CloseAllBanner() { _bannerShown = false; }

void AdService::AfterLateUpdate() {
  const double now = Time::realtimeSinceStartup;
  for (auto& p : _placements) {
    if (!p.loading || now < p.readyAt) continue;
    p.loading = false;
    bool filled = _mode == AdMode::Always;
    // With a fill of 0.25, a draw of 0.1 fills and one of 0.6 fails. Only Flaky draws, so the
    // other modes leave the random sequence where it was.
    if (_mode == AdMode::Flaky) filled = std::uniform_real_distribution<float>(0, 1)(_rng) < p.fill;
    if (filled) {
      ++p.fills;
      SetAvailable(p, true);
      Report({.name = "ad_loaded", .placement = &p, .loadSec = now - p.loadStartedAt});
    } else {
      Report({.name = "ad_load_failed", .placement = &p, .reason = "no_fill"});
    }
  }
  if (_started && _readyAt >= 0 && now >= _readyAt) {
    // -1 marks ready as delivered, so it runs once per AppStart; the ticker below waits for this
    // mark.
    _readyAt = -1;
    if (onReady) onReady();
  }
  if (_started && _readyAt < 0 && now >= _nextTicker) {
    // Counted from now and not from the missed due time, so a long stall gives one tick and no
    // burst: due at 12.5 s but run at 30 s, the next comes at 40 s.
    _nextTicker = now + tickerSec;
    if (onTicker) onTicker();
  }
}

void AdService::Reset() {
  _placements.clear();
  _shown.clear();
  _bannerShown = _showing = _started = false;
  _readyAt = -1;
  onReady = nullptr;
  onVideoStateChange = nullptr;
  onTicker = nullptr;
  onEvent = nullptr;
  presenter = nullptr;
}

void AdService::OnShutdown() {
  _attached = false;
  Reset();
}

}  // namespace eng
