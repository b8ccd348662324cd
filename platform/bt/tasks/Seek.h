#pragma once
// Walks to `target` (an object, followed as it moves) or, when no target is bound, to
// `targetPosition`; Success once the agent has arrived. The goal is read again every tick, and a new
// path is asked for only when it moved by more than 1e-5 units. A bound target that is gone: Failure.
#include "platform/bt/MoveTask.h"

namespace eng::bt {

class Seek : public MoveTask {
 public:
  template <class F>
  static void Reflect(F& f) {
    MoveTask::Reflect(f);
    f.Add("target", &Seek::target).Add("targetPosition", &Seek::targetPosition);
  }
  SharedObject target;
  SharedVec3 targetPosition;

  void OnStart() override;
  Status OnUpdate() override;
  void OnReset() override;
  bool SetDestination(const Vec3& pos) override;

 private:
  bool Goal(Vec3& out) const;
  Vec3 _cachedTarget;
  bool _hasCached = false;
};

}  // namespace eng::bt
