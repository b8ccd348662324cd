#pragma once
// The persistent frame driver, on an object of the start-up scene: advances the timer service
// once per frame and hosts step-by-step routines of other services. The first instance wins and
// survives scene changes; a later one destroys its own object.
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Core : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("isDebug", &Core::isDebug).Add("isEditor", &Core::isEditor);
  }

  static inline eng::Ref<Core> inst;

  bool isDebug = false;
  bool isEditor = false;
  std::thread::id mainThreadID;

  // Whether the calling thread is the one that created the registered driver.
  bool IsMainThread() const { return std::this_thread::get_id() == mainThreadID; }

  // A routine is stepped once per frame, after the timers, until its step returns false or it is
  // stopped. Returns an identifier for StopRoutine.
  uint32_t StartRoutine(std::function<bool()> step);
  void StopRoutine(uint32_t routineId);
  size_t RoutineCount() const { return _routines.size(); }

  void Awake() override;
  void Update() override;

 private:
  struct Routine {
    uint32_t id;
    std::function<bool()> step;
  };
  void StepRoutines();

  std::vector<Routine> _routines;
  uint32_t _routineId = 0;
};
