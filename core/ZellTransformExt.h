#pragma once
// Placement shortcuts on scene objects. Every operation ignores a null transform.
#include <string_view>

#include "platform/core/Transform.h"

struct ZellTransformExt {
  // World position components.
  static void SetX(eng::Transform* t, float x);
  static void SetZ(eng::Transform* t, float z);
  static void AddY(eng::Transform* t, float y);
  // Local position and scale components.
  static void SetLocalY(eng::Transform* t, float y);
  static void SetLocalZ(eng::Transform* t, float z);
  static void SetLocalScaleY(eng::Transform* t, float y);
  // Keeps the local x and z Euler angles (read back in [0, 360)) and sets the y angle.
  static void SetLocalRotY(eng::Transform* t, float y);

  // s takes t's world position and rotation.
  static void SyncGlobalPosAndFacing(eng::Transform* s, const eng::Transform* t);
  // The same, and t's local scale as s's own.
  static void SyncGlobal(eng::Transform* s, const eng::Transform* t);
  // s takes t's local position, rotation and scale.
  static void SyncLocal(eng::Transform* s, const eng::Transform* t);
  static void ResetLocal(eng::Transform* t);

  // The first object called `name` in a parent-before-children walk of t's tree, t included.
  static eng::Transform* Walk2Find(eng::Transform* t, std::string_view name);
  // Whether t is a parent or further ancestor of s (s itself is not).
  static bool IsElder(const eng::Transform* s, const eng::Transform* t);
  // Destroys every child, last child first: at the end of the frame, or at once.
  static void DestroyChilds(eng::Transform* t);
  static void DestroyChildsImmediate(eng::Transform* t);
};
