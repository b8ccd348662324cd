#pragma once
// The visitor a tourist task works on: the Tourist on the tree's object, taken when the tree's
// tasks are made and dropped when its run ends for good.
#include "park/Tourist.h"
#include "platform/bt/Task.h"

template <class Base>
class TouristTask : public Base {
 public:
  void OnAwake() override { _tourist = this->template GetComponent<Tourist>(); }
  void OnComplete() override { _tourist.Reset(); }

 protected:
  Tourist* tourist() const { return _tourist.get(); }

 private:
  eng::Ref<Tourist> _tourist;
};
