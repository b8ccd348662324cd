#pragma once
// A movement task over the NavAgent on the tree's object. The base start lets the agent move (and
// sets its speed when `speed` is above 0); SetDestination hands a point to the agent; HasArrived is
// the agent's reached-destination test. When the task ends (finished or aborted) the agent's path
// is reset, so it stops where it stands and walks to no stale goal; the next movement task gives a
// fresh destination. Derived tasks call the base steps first ("the base start, then ...") and
// MoveTask::Reflect from their own Reflect.
#include "platform/bt/Action.h"
#include "platform/bt/Shared.h"

namespace eng {
class NavAgent;
}

namespace eng::bt {

class MoveTask : public Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("speed", &MoveTask::speed);
  }
  SharedFloat speed{0.0f};  // walking speed while the task runs; 0 keeps the agent's own

  void OnAwake() override;
  void OnStart() override;
  void OnEnd() override;
  void OnReset() override {}
  void OnComplete() override;

  // False when there is no agent or it cannot take the point.
  virtual bool SetDestination(const Vec3& pos);
  bool HasArrived() const;
  NavAgent* agent() const;

 private:
  NavAgent* FetchAgent();
  Ref<NavAgent> _agent;
  bool _warned = false;
};

}  // namespace eng::bt
