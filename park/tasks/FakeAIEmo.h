#pragma once
// Shows the fake visitor's peeping or sad pose, as set in the tree.
#include "park/FakeAIEmoType.h"
#include "platform/bt/Action.h"

class FakeAIEmo : public eng::bt::Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("typeEmo", &FakeAIEmo::typeEmo);
  }
  FakeAIEmoType typeEmo = FakeAIEmoType::PEEP;
  eng::bt::Status OnUpdate() override;
};
