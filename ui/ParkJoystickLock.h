#pragma once
// The lock a window that needs the screen puts on the park joystick while it exists; nothing
// when there is no avatar (bus mode, screens tests).
class ParkJoystickLock {
 public:
  static void Lock();
  static void Unlock();
};
