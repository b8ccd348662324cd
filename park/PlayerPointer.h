#pragma once
// Guide tree: aims the avatar's pointer at a target when entered; Success. Failure without a target.
#include "platform/bt/Action.h"
#include "platform/bt/Shared.h"

class PlayerPointer : public eng::bt::Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("tlTarget", &PlayerPointer::tlTarget);
  }
  void OnStart() override;
  eng::bt::Status OnUpdate() override;
  void OnReset() override { _aimed = false; }

  eng::bt::SharedObject tlTarget;

 private:
  bool _aimed = false;
};
