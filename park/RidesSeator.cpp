/*
 * Keeps visitors in a ride's seats: ApplySit records the visitor, and LateUpdate copies the seat's
 * pose to it every frame until its ride ends, then frees the seat. The occupant list is sized from
 * the seat list in Awake, and an index means the same seat in both.
 */
#include "park/RidesSeator.h"

#include "park/Tourist.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "services/AnalysticsUtil.h"

void RidesSeator::Awake() {
  if (eng::Animator* anm = gameObject()->GetComponent<eng::Animator>()) anm->speed = _anmSpeed;
  _arrTourists.assign(_arrSits.size(), nullptr);
}

void RidesSeator::OnDestroy() { _arrTourists.clear(); }

Tourist* RidesSeator::occupant(int i) const {
  return i >= 0 && i < static_cast<int>(_arrTourists.size()) ? _arrTourists[static_cast<size_t>(i)].get() : nullptr;
}

// Gives -1 when no seat is free; on a tie the lower index wins, so distances 5, 2, 2 give seat 1.
int RidesSeator::NearestFreeSit(const eng::Vec3& pos) const {
  int best = -1;
  float bestDist = 0;
  for (size_t i = 0; i < _arrTourists.size(); ++i) {
    const eng::Transform* sit = _arrSits[i].get();
    if (_arrTourists[i] || !sit) continue;
    const float d = glm::distance(sit->position(), pos);
    if (best < 0 || d < bestDist) {
      best = static_cast<int>(i);
      bestDist = d;
    }
  }
  return best;
}

void RidesSeator::ApplySit(Tourist* tourist) {
  if (!tourist) {
    AnalysticsUtil::CollectEvent("APPLY_SIT_2");
    return;
  }
  // Without seats, or before Awake has sized the list, the visitor is sent off instead of being
  // recorded.
  if (_arrTourists.empty()) {
    tourist->KickOut();
    AnalysticsUtil::CollectEvent("APPLY_SIT_1");
    return;
  }
  int sit = NearestFreeSit(tourist->transform()->position());
  if (sit < 0) {
    sit = 0;
    // Must come before the entry is overwritten, or LateUpdate would no longer reach the old
    // occupant to send it off.
    if (Tourist* displaced = _arrTourists[0].get()) displaced->KickOut();
  }
  _arrTourists[static_cast<size_t>(sit)] = tourist;
  tourist->TakeSeat();
}

// After the ride's animation has posed the seats for this frame.
void RidesSeator::LateUpdate() {
  for (size_t i = 0; i < _arrTourists.size(); ++i) {
    Tourist* t = _arrTourists[i].get();
    if (!t) continue;
    const eng::Transform* sit = _arrSits[i].get();
    // A seat whose transform is gone also ends the ride for its occupant.
    if (t->isEnjoyRides() && sit) {
      t->transform()->SetPositionAndRotation(sit->position(), sit->rotation());
    } else {
      t->KickOut();
      _arrTourists[i] = nullptr;
    }
  }
}

ENG_REGISTER_COMPONENT(RidesSeator);
