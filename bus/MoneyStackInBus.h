#pragma once
// A decorative stack of money notes inside the bus: revealed note by note from the bottom when
// the bus is built, scattered by physics when the bus crashes, and stacked again in its bus when
// the crashed bus is refitted. The reveal runs in the stack's own update, so a refit makes
// nothing new.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class MoneyStackInBus : public eng::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Every live stack in the scene falls apart.
  static void OnBusCrash();
  // The stacks that came with `bus` go back into it as they were built, and are revealed again.
  static void OnBusRefit(const eng::GameObject* bus);
  static const std::vector<eng::Ref<MoneyStackInBus>>& all() { return _lstStacks; }
  const std::vector<eng::Ref<eng::GameObject>>& notes() const { return _arrMoneys; }

 private:
  void ShowNote(int idx);
  void Reveal();
  void FallApart();
  void Restack();

  struct Pose {
    eng::Vec3 position{0};
    eng::Quat rotation{1, 0, 0, 0};
  };
  static Pose LocalPose(const eng::GameObject* obj);

  static inline std::vector<eng::Ref<MoneyStackInBus>> _lstStacks;
  std::vector<eng::Ref<eng::GameObject>> _arrMoneys;  // lowest first
  eng::Ref<eng::GameObject> _home;                    // the bus the stack was built in
  Pose _homePose;                                     // the stack's place in it
  std::vector<Pose> _notePoses;                       // each note's place in the stack, as `_arrMoneys`
  // The reveal: every note up to the eased share of its time, lowest first, each once.
  float _revealSeconds = 0;
  float _revealElapsed = 0;
  int _shown = -1;  // the highest note shown so far
  bool _revealing = false;
  int _revealFrame = -1;  // the frame it began in
};
