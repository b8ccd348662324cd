#pragma once
// The robot's roaming: every few seconds a new random spot in the park's waiting area. It never
// finishes by itself; the tree leaves it when the robot has something better to do.
#include <limits>

#include "platform/bt/MoveTask.h"

class StreetArtWander : public eng::bt::MoveTask {
 public:
  template <class F>
  static void Reflect(F& f) {
    eng::bt::MoveTask::Reflect(f);
    f.Add("_rdmTime2Move", &StreetArtWander::_rdmTime2Move);
  }
  eng::Vec2 _rdmTime2Move{3, 6};  // seconds between moves

  void OnStart() override;
  eng::bt::Status OnUpdate() override;
  void OnReset() override;
  bool SetDestination(const eng::Vec3& pos) override;

 private:
  eng::Vec3 _cachedTarget{std::numeric_limits<float>::infinity()};
  float _time2Move = 0;
};
