#pragma once
// The templates the game scene holds for code that makes objects: the player's vehicles (one per
// bus of the fleet, by bus index) and the park's visitor and fake visitor.
#include <vector>

#include "core/SingletonMonoBase.h"
#include "platform/core/Prefab.h"

class EmbeddedAssetHub : public SingletonMonoBase<EmbeddedAssetHub> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("arrPlayerCar", &EmbeddedAssetHub::arrPlayerCar)
        .Add("objTourist", &EmbeddedAssetHub::objTourist)
        .Add("objFakeTourist", &EmbeddedAssetHub::objFakeTourist);
  }

  std::vector<eng::PrefabRef> arrPlayerCar;
  eng::PrefabRef objTourist;
  eng::PrefabRef objFakeTourist;

  // The vehicle template of bus `idx`, or null when there is none.
  eng::GameObject* PlayerCar(int idx) const {
    return idx >= 0 && idx < static_cast<int>(arrPlayerCar.size()) ? arrPlayerCar[static_cast<size_t>(idx)].Get()
                                                                   : nullptr;
  }
};
