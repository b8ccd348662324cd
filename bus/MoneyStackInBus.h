#pragma once
// A decorative stack of money notes inside the bus: revealed note by note from the bottom when
// the bus is built, scattered by physics when the bus crashes.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class TweenTraverser;

class MoneyStackInBus : public eng::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Every live stack in the scene falls apart.
  static void OnBusCrash();
  static const std::vector<eng::Ref<MoneyStackInBus>>& all() { return _lstStacks; }
  const std::vector<eng::Ref<eng::GameObject>>& notes() const { return _arrMoneys; }

 private:
  void ShowNote(int idx);
  void FallApart();

  static inline std::vector<eng::Ref<MoneyStackInBus>> _lstStacks;
  std::vector<eng::Ref<eng::GameObject>> _arrMoneys;  // lowest first
  std::shared_ptr<TweenTraverser> _traverser;
};
