#include "shell/GameInit.h"

#include "core/AssetManager.h"
#include "core/SoundCache.h"
#include "core/SoundTool.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UITimers.h"
#include "shell/ABConfig.h"
#include "shell/BootTrace.h"
#include "shell/DailyResetModel.h"
#include "shell/GameModel.h"
#include "shell/RmtCfgDef.h"

void GameInit::Awake() {
  if (_inst && _inst.get() != this) {
    // The start-up scene was entered again: the first instance stays in charge. Deactivating
    // first keeps this copy from starting before its object goes at the end of the frame.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
    return;
  }
  _inst = this;
  eng::DontDestroyOnLoad(gameObject());
  BootTrace::Step("GameInit created");
}

void GameInit::Start() {
  SetDeviceSettings();
  DailyResetModel::inst()->Login();
  BootTrace::Step("daily-reset login");
  ABConfig::Init();
  BootTrace::Step("ABConfig.Init");
  GameModel::inst()->Init();
  BootTrace::Step("GameModel.Init");
  InitSound();
  RmtCfgDef::InitDefault();
  BootTrace::Step("remote-configuration defaults");
  InitUI();
  InitSoundCache();
}

void GameInit::SetDeviceSettings() {
  eng::Application::targetFrameRate = 60;
  eng::Application::portrait = true;
  eng::Application::sleepTimeout = -1;  // never dim or sleep
  eng::Application::multiTouchEnabled = false;
  BootTrace::Step("device settings: 60 fps, portrait, no sleep, one touch");
}

void GameInit::InitSound() {
  SoundTool::inst()->SetMixers(musicMixer, sfxMixer);
  BootTrace::Step("sound service mixer groups");
}

void GameInit::InitUI() {
  if (setUpUI) setUpUI();
  AssetManager<eng::AudioClip>::LoadResource(
      "Sound/button_click",
      std::function<void(std::shared_ptr<eng::AudioClip>)>([](std::shared_ptr<eng::AudioClip> clip) {
        SoundCache::click = clip;
        eng::UIConfig::buttonSound = [] { SoundCache::Play(SoundCache::click); };
      }),
      true);
  BootTrace::Step("UI set-up");
}

// The sounds (about a megabyte, read in 20 ms or so) are read once the frame that starts the
// game has been shown, so it is shown without waiting for them; nothing plays before the game
// scene.
void GameInit::InitSoundCache() { LoadSoundsAfter(eng::Time::frameCount); }

void GameInit::LoadSoundsAfter(int frame) {
  if (eng::Time::frameCount <= frame) {
    eng::UITimers::CallLater(0, [frame] { LoadSoundsAfter(frame); });  // fires next frame
    return;
  }
  SoundCache::Init();  // once per run: "Sound/one_min_passed" becomes the clock sound
  BootTrace::Step("sound cache set-up");
}

ENG_REGISTER_COMPONENT(GameInit);
