#pragma once
// The reasons that lock the park joystick, as bit numbers of ParkPlayer's lock mask.
enum class BreakJoyStickType : int {
  UI = 0,     // a window that needs the screen is open
  DUTY = 1,   // the player is not working in the park (bus mode)
  GUIDE = 2,  // the guide moves the camera
};
