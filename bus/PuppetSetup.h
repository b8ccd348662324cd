#pragma once
// Shared steps of the characters that wear a random look with a ragdoll.
#include "platform/core/Math.h"

namespace eng {
class Animator;
class GameObject;
class Ragdoll;
class Transform;
}  // namespace eng

struct PuppetSetup {
  // A copy of a random character of the scene's pool below `parent`, scaled 1.5; null without a pool.
  static eng::GameObject* CreateRandomLook(eng::Transform* parent);
  // A controller-less animator gets the passenger controller; with `startDriving` it also starts
  // "Driving" at a random point of its cycle.
  static void GiveController(eng::Animator* animator, bool startDriving);
  // Switches the arm reaching off.
  static void ReleaseHands(eng::Ragdoll* ragdoll);
  // Killed, body on, physically active, muscles at 0.125 when dead.
  static void GoLimp(eng::Ragdoll* ragdoll);
  // An explosion impulse on every body, once the ragdoll has its full set of bodies; false (and
  // nothing pushed) while it has fewer than 10.
  static bool Explode(eng::Ragdoll* ragdoll, float force, float radius, float upwards, bool stopFirst);
  static constexpr float LOOK_SCALE = 1.5f;
  static constexpr float DEAD_MUSCLE_WEIGHT = 0.125f;
  static constexpr size_t MIN_BODIES = 10;
};
