/*
 * Advances the timers and then the routines once per frame, from the one instance that claimed the
 * static slot in Awake. StartRoutine appends to the list that StepRoutines walks, and a step may
 * itself start or stop routines during that walk.
 */
#include "core/Core.h"

#include <algorithm>

#include "core/TimeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void Core::Awake() {
  if (inst && inst.get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  inst = this;
  eng::DontDestroyOnLoad(gameObject());
  mainThreadID = std::this_thread::get_id();
}

void Core::Update() {
  if (inst.get() != this) return;  // a duplicate waiting for the end of the frame
  TimeManager::Update(eng::Time::deltaTime);
  if (!_routines.empty()) StepRoutines();
}

uint32_t Core::StartRoutine(std::function<bool()> step) {
  // Ids rise and entries are appended, so the list stays sorted by id; the binary search in
  // StepRoutines depends on this.
  _routines.push_back({++_routineId, std::move(step)});
  return _routineId;
}

void Core::StopRoutine(uint32_t routineId) {
  std::erase_if(_routines, [routineId](const Routine& r) { return r.id == routineId; });
}

void Core::StepRoutines() {
  // Routines started during this pass first step next frame; a routine may stop any other.
  const uint32_t lastId = _routineId;
  for (size_t i = 0; i < _routines.size();) {
    if (_routines[i].id > lastId) break;
    const uint32_t id = _routines[i].id;
    auto step = _routines[i].step;  // the routine may stop itself while it runs
    const bool more = step();
    // Looked up again by id, since the step may have removed entries or made the vector
    // reallocate.
    auto it = std::find_if(_routines.begin(), _routines.end(), [id](const Routine& r) { return r.id == id; });
    if (it == _routines.end()) {
      // The routine removed itself, so the walk resumes at the next higher id: with ids 2, 5, 7
      // and 5 gone, i becomes 1, the place of 7.
      i = static_cast<size_t>(std::upper_bound(_routines.begin(), _routines.end(), id,
                                               [](uint32_t v, const Routine& r) { return v < r.id; }) -
                              _routines.begin());
      continue;
    }
    if (!more) {
      i = static_cast<size_t>(it - _routines.begin());
      _routines.erase(it);
      continue;
    }
    i = static_cast<size_t>(it - _routines.begin()) + 1;
  }
}

ENG_REGISTER_COMPONENT(Core);
