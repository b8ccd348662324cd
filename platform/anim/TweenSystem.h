#pragma once
// Runs every tween once per frame after LateUpdate, on scaled time (or unscaled when a tween asks).
// A tween made during a frame makes its first step in the next frame.
#include <memory>
#include <vector>

#include "platform/anim/TweenCore.h"
#include "platform/core/Engine.h"

namespace eng {

class TweenSystem final : public System {
 public:
  // The process-wide scheduler, plugged into the running engine on first use.
  static TweenSystem& Get();
  void Add(std::shared_ptr<TweenCore> tween);
  // Kills every running tween aimed at `target`; returns how many.
  int KillTarget(ObjectHandle target, bool complete);
  int KillAll(bool complete);
  int RunningCount() const;

  void AfterLateUpdate() override;
  void OnShutdown() override;

 private:
  void Attach();
  std::vector<std::shared_ptr<TweenCore>> _tweens;
  bool _attached = false;
};

}  // namespace eng
