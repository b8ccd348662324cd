/*
 * Turns a hit item into a free physics body and throws it once. OnHit only prepares the body and
 * raises a flag; the next FixedUpdate applies the impulse, away from the last crash position, and
 * lowers the flag.
 */
#include "bus/NormalCrashAwayItem.h"

#include "bus/ExpressGlobal.h"
#include "core/ZellTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float GONE_DELAY = 3;
constexpr float UPWARDS = 0.8f;
}  // namespace

void NormalCrashAwayItem::OnHit(const eng::Vec3&) {
  gameObject()->tag = ZellTags::Untagged;  // the bus no longer reacts to it
  _needExplosion = true;
  if (eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) c->SetTrigger(false);
  // Must come before the impulse, since a kinematic body ignores forces.
  if (eng::Rigidbody* rb = gameObject()->GetComponent<eng::Rigidbody>()) rb->SetKinematic(false);
  eng::Destroy(gameObject(), GONE_DELAY);
}

void NormalCrashAwayItem::FixedUpdate() {
  if (!_needExplosion) return;
  if (eng::Rigidbody* rb = gameObject()->GetComponent<eng::Rigidbody>())
    rb->AddExplosionForce(_forceCrashed, ExpressGlobal::lastCrashPos, 0, UPWARDS, eng::ForceMode::Impulse);
  // Cleared even when there is no rigidbody, so the item does not try again.
  _needExplosion = false;
}

ENG_REGISTER_COMPONENT(NormalCrashAwayItem);
