#include "shell/GameInit.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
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
  // PENDING(assets): SoundTool::inst()->SetMixers(musicMixer, sfxMixer);
  BootTrace::Missing("sound service mixer groups");
}

void GameInit::InitUI() {
  // PENDING(ui): install the rich-text markup parser as the toolkit's parser
  // PENDING(ui): install the window framework's open and close hooks
  // PENDING(ui): bind the "HUD" package classes once (guarded like ZellUIPanelBinder)
  // PENDING(assets): request "Sound/button_click"; on arrival cache it and make it the default button sound
  BootTrace::Missing("UI set-up");
}

void GameInit::InitSoundCache() {
  // PENDING(assets): request "Sound/one_min_passed" once per run and cache it as the clock sound
  BootTrace::Missing("sound cache set-up");
}

ENG_REGISTER_COMPONENT(GameInit);
