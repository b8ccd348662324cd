#pragma once
// Ticks every unfinished child each tick, in order; when it ends, children still running are
// aborted (their OnEnd runs). Policies:
//   "all"   (default) Failure as soon as one child fails, Success when all have succeeded
//   "any"   Success as soon as one child succeeds, Failure when all have failed
//   "first" ends as soon as any child ends, with that child's answer
//
// Following a moving target: a tourist keeps its place in a queue while the queue moves up by
// re-running the place finder every tick beside the walk, and stops both once its ticket is checked:
//   {"type": "Parallel", "policy": "first", "children": [
//     {"type": "Repeater", "forever": true, "until": "failure", "child": {"type": "QueuePoser", ...}},
//     {"type": "Repeater", "forever": true, "child": {"type": "Sequence", "children": [
//       {"type": "SmartPosSeek", "targetPosition": {"var": "posInQueue"}}, {"type": "Wait", "seconds": 0.2}]}}]}
// The first child writes "posInQueue" every tick and ends (Success) when the finder fails, which
// ends the parallel and aborts the walk; the seek re-reads the variable every tick.
#include <vector>

#include "platform/bt/Composite.h"

namespace eng::bt {

enum class ParallelPolicy : uint8_t { all, any, first };

class Parallel : public Composite {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("policy", &Parallel::policy);
  }
  ParallelPolicy policy = ParallelPolicy::all;

  void OnAwake() override;
  void OnStart() override;
  Status OnUpdate() override;

 private:
  std::vector<Status> _results;  // this run's answer of each child, Running until it ends
};

}  // namespace eng::bt
