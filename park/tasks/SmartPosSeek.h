#pragma once
// Walks to `targetPosition` and follows it while it moves; a new path is asked for only when the
// target has moved by more than 1e-5, so a still target costs one request.
#include <limits>

#include "platform/bt/MoveTask.h"
#include "platform/bt/Shared.h"

class SmartPosSeek : public eng::bt::MoveTask {
 public:
  static constexpr float MIN_SQR_MOVE = 1e-10f;

  template <class F>
  static void Reflect(F& f) {
    eng::bt::MoveTask::Reflect(f);
    f.Add("targetPosition", &SmartPosSeek::targetPosition);
  }
  eng::bt::SharedVec3 targetPosition;

  void OnStart() override;
  eng::bt::Status OnUpdate() override;
  // Clears the remembered destination only: the target may be a variable of the whole tree.
  void OnReset() override;
  bool SetDestination(const eng::Vec3& pos) override;

 private:
  eng::Vec3 _cachedTarget{std::numeric_limits<float>::infinity()};
};
