#pragma once
// Device settings and the start of the models and services. The first instance stays for the
// whole run (its object survives scene changes); a later one removes its own object at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameInit : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("musicMixer", &GameInit::musicMixer).Add("sfxMixer", &GameInit::sfxMixer);
  }

  void Awake() override;
  void Start() override;

  static GameInit* inst() { return _inst.get(); }

  // The UI's text parser, window stacking and panel binders; the UI library sets it when it loads.
  static inline void (*setUpUI)() = nullptr;

  // The audio mixer groups for music and for sound effects.
  std::string musicMixer = "Music";
  std::string sfxMixer = "Sfx";

 private:
  static void SetDeviceSettings();
  void InitSound();
  static void InitUI();
  static void InitSoundCache();
  static void LoadSoundsAfter(int frame);

  static inline eng::Ref<GameInit> _inst;
};
