#pragma once
// The frame-rate governor: when the game keeps missing its target rate it drops to a rate the
// device can hold, and tries the high rate again a minute later. The figure it watches is the
// engine's smoothed frame rate (eng::Time::smoothedFps).
#include "core/DelegateDef.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class AutoFPS : public eng::Component {
 public:
  static constexpr int CMPT_FPS = 45;
  static constexpr int CHECK_CNT = 50;       // slow frames that make the switch
  static constexpr float CHECK_IVT = 15.0f;  // real seconds between checks
  static constexpr float HIGH_RETRY_DELAY = 60.0f;
  // Each drop counts in _autoCmptCnt; a drop that comes after more than this many stays at
  // CMPT_FPS for the rest of the run.
  static constexpr int MAX_AUTO_RETRIES = 9;

  template <class F>
  static void Reflect(F& f) {
    f.Add("MaxFPS", &AutoFPS::MaxFPS);
  }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Leaves compatibility mode for MaxFPS.
  void TryHighFPS();
  // Drops to CMPT_FPS and, while retries are left, schedules the return to MaxFPS.
  void Turn2Cmpt();

  bool beCmpt() const { return _beCmpt; }
  int failCnt() const { return _failCnt; }
  int autoCmptCnt() const { return _autoCmptCnt; }

  static AutoFPS* inst() { return _inst.get(); }

  int MaxFPS = 60;

 private:
  void OnAutoHigh();
  calleeVoid AutoHighCallee() { return calleeVoid::Of(this, &AutoFPS::OnAutoHigh); }

  int _failCnt = 0;
  double _lastCheckTime = 0;
  bool _beCmpt = false;
  int _autoCmptCnt = 0;  // drops so far; counted in Turn2Cmpt

  static inline eng::Ref<AutoFPS> _inst;
};
