/*
 * Raises the animator's isActive flag at start and drops it when a collider tagged EnemyCar leaves
 * the trigger; nothing here raises it again.
 */
#include "bus/WarningSwitch.h"

#include "core/ZellTags.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

void WarningSwitch::Start() {
  if (eng::Animator* anm = _anmWarning.get()) anm->SetBool("isActive", true);
}

void WarningSwitch::OnTriggerExit(eng::Collider& other) {
  if (!other.gameObject()->CompareTag(ZellTags::EnemyCar)) return;
  if (eng::Animator* anm = _anmWarning.get()) anm->SetBool("isActive", false);
}

ENG_REGISTER_COMPONENT(WarningSwitch);
