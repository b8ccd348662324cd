/*
 * Sorts what enters the trigger by tag: a visitor is squeezed and then destroyed, a fake one is
 * offered back to its spawner, and other objects are left alone.
 */
#include "park/TouristCamp.h"

#include "core/ZellTags.h"
#include "park/FakeTouristSpawner.h"
#include "park/Tourist.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

void TouristCamp::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* obj = other.gameObject();
  if (eng::IsDestroyQueued(obj)) return;  // squeezed once, whatever else of it touches the camp
  if (obj->CompareTag(ZellTags::Tourist)) {
    if (Tourist* t = obj->GetComponent<Tourist>()) t->Squeezed();
    eng::Destroy(obj);
  } else if (obj->CompareTag(ZellTags::FakeAI)) {
    // Destroyed only when the spawner does not take it back.
    if (!FakeTouristSpawner::TakeBack(obj)) eng::Destroy(obj);
  }
}

ENG_REGISTER_COMPONENT(TouristCamp);
