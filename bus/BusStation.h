#pragma once
// A bus station of a level: spawns its waiting passengers on its area at the start, sends them
// running when the bus arrives and counts who made it when the bus leaves.
#include <vector>

#include "bus/RectSlotArea.h"
#include "core/ZellTagger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class PassengerMover;

class BusStation : public ZellTagger {
 public:
  BusStation();

  template <class F>
  static void Reflect(F& f) {
    ZellTagger::Reflect(f);
    f.Add("cntPassengers", &BusStation::cntPassengers)
        .Add("idxInLevel", &BusStation::idxInLevel)
        .Add("_sitArea", &BusStation::_sitArea)
        .Add("_objBroke", &BusStation::_objBroke);
  }

  void Start() override;

  void CatchBus();
  void BusGone();

  const std::vector<eng::Ref<PassengerMover>>& passengers() const { return _lstPassengers; }
  // Share of this station's passengers that were on the bus when it last left (-1 before that).
  float lastBoardRatio() const { return _lastBoardRatio; }

  int cntPassengers = 0;
  int idxInLevel = 0;
  eng::Ref<RectSlotArea> _sitArea;
  eng::Ref<eng::GameObject> _objBroke;

 private:
  void SpawnPassengers();

  std::vector<eng::Ref<PassengerMover>> _lstPassengers;
  float _lastBoardRatio = -1;
};
