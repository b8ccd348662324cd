/*
 * Chooses a visitor's next ride and waiting place from its toured mask, its money and the state of
 * the gates. While the mask is empty only the entrance is offered; afterwards Apply searches the
 * attractions, in shuffled order in endless mode and otherwise from the end of the list. Both
 * searches and the entrance share one test, IsChoosable.
 */
#include "park/RidesManager.h"

#include <utility>

#include "park/Rides.h"
#include "park/Tourist.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"

namespace {
// The visitor must not be null here; Apply rules that out first.
bool IsChoosable(const Rides* rides, const Tourist* tourist) {
  return rides && rides->gameObject()->activeInHierarchy() && tourist->money() >= rides->ticketPrice() &&
         rides->HasFreePosInGates();
}
}  // namespace

void RidesManager::Awake() {
  SingletonMonoBase<RidesManager>::Awake();
  // A separate copy for shuffling, because ApplyNotRepeat depends on the configured order.
  _lstRidesRdm = _arrAllRides;
}

Rides* RidesManager::Apply(const Tourist* tourist) {
  if (!tourist) return nullptr;
  if (tourist->markToured() > 0) return _useEndlessMode ? ApplyRdmly(tourist) : ApplyNotRepeat(tourist);
  Rides* entrance = _gate.get();
  return IsChoosable(entrance, tourist) ? entrance : nullptr;
}

// Shuffled in place (Fisher–Yates), so rides already done may come up again.
Rides* RidesManager::ApplyRdmly(const Tourist* tourist) {
  const int n = static_cast<int>(_lstRidesRdm.size());
  for (int i = 0; i + 1 < n; ++i)
    std::swap(_lstRidesRdm[static_cast<size_t>(i)], _lstRidesRdm[static_cast<size_t>(eng::Random::Range(i, n))]);
  for (auto& r : _lstRidesRdm)
    if (IsChoosable(r.get(), tourist)) return r.get();
  return nullptr;
}

// Each ride once, the last listed first.
Rides* RidesManager::ApplyNotRepeat(const Tourist* tourist) const {
  for (auto it = _arrAllRides.rbegin(); it != _arrAllRides.rend(); ++it) {
    Rides* r = it->get();
    if (IsChoosable(r, tourist) && !tourist->HasToured(r->idx)) return r;
  }
  return nullptr;
}

// The ride's own active flag only: a shown ride inside a hidden slot keeps visitors from being done.
bool RidesManager::HasTourAllAvaiableRides(int mark, int moneyLeft) const {
  for (auto& ref : _arrAllRides) {
    const Rides* r = ref.get();
    if (!r || !r->gameObject()->activeSelf()) continue;
    // With mark 5 (binary 101) rides 0 and 2 are done; if ride 1 costs 3 and 4 is left, the
    // visitor still has something to do.
    if (((mark >> r->idx) & 1) == 0 && r->ticketPrice() < moneyLeft) return false;
  }
  return true;
}

eng::Vec3 RidesManager::ApplyWaitingPos(const Tourist* tourist) const {
  // An empty mask means the entrance has not been passed yet, so the visitor waits outside.
  if (!tourist || tourist->markToured() <= 0) return RdmPosInGateWaitingArea();
  if (tourist->hasTourAll()) return PosOf(2);
  return RdmPosInParkWaitingArea();
}

eng::Vec3 RidesManager::RdmPosAround(int centre, float radius) const {
  // The offset is drawn in a sphere and then flattened to height 0, so the level distance from the
  // centre stays within the radius.
  eng::Vec3 p = PosOf(centre) + radius * eng::Random::insideUnitSphere();
  p.y = 0;
  return p;
}

eng::Vec3 RidesManager::RdmPosInGateWaitingArea() const { return RdmPosAround(0, RADIUS_GATE_WAITING); }
eng::Vec3 RidesManager::RdmPosInParkWaitingArea() const { return RdmPosAround(1, RADIUS_PARK_WAITING); }

Rides* RidesManager::gate() const { return _gate.get(); }

eng::Transform* RidesManager::WaitingCenter(int i) const {
  return i >= 0 && i < static_cast<int>(_arrWaitingCenters.size()) ? _arrWaitingCenters[static_cast<size_t>(i)].get()
                                                                   : nullptr;
}

eng::Vec3 RidesManager::PosOf(int i) const {
  const eng::Transform* t = WaitingCenter(i);
  // A missing centre yields the world origin, so callers get a usable position without a null
  // check.
  return t ? t->position() : eng::Vec3(0);
}

ENG_REGISTER_COMPONENT(RidesManager);
