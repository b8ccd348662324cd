#pragma once
// A rumble motor found through SDL: a haptic device with rumble, else a game controller that
// rumbles. Null when there is none.
#include <memory>

#include "platform/services/Haptics.h"

namespace eng::detail {
std::unique_ptr<HapticDevice> OpenRumbleDevice();
}
