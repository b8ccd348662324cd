/*
 * Finds a rumble motor through SDL and wraps it as a haptic device, trying haptic devices first
 * and game controllers second. Each search starts its own SDL subsystem. A device that is found
 * takes over the open handle and that subsystem, and releases both in its destructor; a search
 * that finds nothing stops the subsystem and returns null.
 */
#include "platform/services/detail/RumbleDevice.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace eng::detail {
namespace {

class SdlHapticDevice : public HapticDevice {
 public:
  // SDL may have no name for a device, and adding a null pointer to a string is undefined, hence
  // the fallback text.
  SdlHapticDevice(SDL_Haptic* haptic, const char* name)
      : _haptic(haptic), _name(std::string("rumble on ") + (name ? name : "a haptic device")) {}
  ~SdlHapticDevice() override {
    // The handle is closed first, while the subsystem it belongs to is still running.
    SDL_HapticClose(_haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  void Pulse(HapticPulse pulse) override {
    const Haptics::Rumble r = Haptics::RumbleOf(pulse);
    SDL_HapticRumblePlay(_haptic, r.strength, static_cast<Uint32>(r.milliseconds));
  }
  const char* name() const override { return _name.c_str(); }

 private:
  SDL_Haptic* _haptic;
  std::string _name;
};

class SdlControllerDevice : public HapticDevice {
 public:
  explicit SdlControllerDevice(SDL_GameController* pad)
      : _pad(pad),
        _name(std::string("rumble on ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "a pad")) {}
  ~SdlControllerDevice() override {
    SDL_GameControllerClose(_pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  void Pulse(HapticPulse pulse) override {
    const Haptics::Rumble r = Haptics::RumbleOf(pulse);
    // SDL takes motor levels from 0 to 65535: a strength of 0.35 becomes 22937. Both motors get
    // the same level.
    const auto level = static_cast<Uint16>(r.strength * 0xFFFF);
    SDL_GameControllerRumble(_pad, level, level, static_cast<Uint32>(r.milliseconds));
  }
  const char* name() const override { return _name.c_str(); }

 private:
  SDL_GameController* _pad;
  std::string _name;
};

std::unique_ptr<HapticDevice> OpenHaptic() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    // SDL needs the rumble set up on a handle before it can play one; a device that fails either
    // test is closed and the next is tried.
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
      return std::make_unique<SdlHapticDevice>(h, SDL_HapticName(i));
    SDL_HapticClose(h);
  }
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

std::unique_ptr<HapticDevice> OpenController() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // SDL's count covers all joysticks, and only those it has a controller mapping for can be
    // opened as pads.
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* pad = SDL_GameControllerOpen(i);
    if (!pad) continue;
    if (SDL_GameControllerHasRumble(pad) == SDL_TRUE) return std::make_unique<SdlControllerDevice>(pad);
    SDL_GameControllerClose(pad);
  }
  // SDL counts subsystem starts, so this balances the one above; when a pad is found, its
  // destructor does so.
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  return nullptr;
}

}  // namespace

std::unique_ptr<HapticDevice> OpenRumbleDevice() {
  // Controllers are searched only when no haptic device was found, so one motor at most is held.
  if (auto d = OpenHaptic()) return d;
  return OpenController();
}

}  // namespace eng::detail
