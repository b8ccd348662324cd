#include "shell/PreloadInit.h"

#include "core/LoaderCluster.h"
#include "core/MsgType.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"
#include "services/AnalysticsUtil.h"
#include "shell/ABConfig.h"
#include "shell/BootTrace.h"
#include "shell/CodePipeline.h"
#include "shell/GamingCenter.h"
#include "ui/UITool.h"
#include "ui/WinTool.h"
#include "ui/WindowManager.h"

void PreloadInit::Awake() {
  LoaderCluster::Init(this, nullptr, nullptr);  // this component hosts the requests
  BootTrace::Step("loader service");
  UITool::UI_DIR = "UI/";
  BootTrace::Step("UI package folder");
  WinTool::RegisterWindows();
  BootTrace::Step("windows registered");
  // There is no UI bundle proxy: packages load straight from the resource folder.
  BootTrace::Missing("UI bundle proxy");
  CodePipeline::Push4Invoke(calleeVoid::Of(&PreloadInit::LoadUIPack));
  BootTrace::Step("PreloadInit created: LoadUIPack queued");
}

void PreloadInit::Update() { CodePipeline::OnMainThreadUpdate(); }

void PreloadInit::LoadUIPack() {
  BootTrace::Step("LoadUIPack");
  if (UITool::HasLoaded(PRELOAD_PACKAGE)) return;
  UITool::LoadUIPackage(PRELOAD_PACKAGE, calleeVoid::Of(&PreloadInit::OnPreloadPackLoaded), false);
}

// The preload screen goes on from here: it loads "Gears" and the game scene and enters the game.
void PreloadInit::OnPreloadPackLoaded() {
  BootTrace::Step("UI package \"Preload\" loaded");
  if (!WindowManager::GetWindowInfo(WindowId::PRELOAD)) {
    BootTrace::Missing("the preload screen");
    EnterWithoutPreloadScreen();
    return;
  }
  if (ABConfig::USE_BANNER) WindowManager::Open(WindowId::FULL_ROOT);
  WindowManager::Open(WindowId::PRELOAD);
}

// Without the preload screen the game still gets played: load the game scene straight away and
// enter it once it stands, as the screen would after its own steps.
void PreloadInit::EnterWithoutPreloadScreen() {
  eng::Log::Warning("@PreloadInit no preload screen: loading the game scene directly");
  BootTrace::Step("loading the game scene");
  eng::LoadSceneAsync(GAME_SCENE, [](bool loaded) {
    if (!loaded) {
      eng::Log::Error("@PreloadInit the game scene did not load; start-up stops here");
      return;
    }
    BootTrace::Step("game scene loaded");
    StartOutsideServices();
    // On a later frame, once the scene's components have started.
    CodePipeline::Push4Invoke([] {
      if (!GamingCenter::inst) {
        eng::Log::Error("@PreloadInit the game scene holds no GamingCenter; start-up stops here");
        return;
      }
      GamingCenter::inst->EnterGame();
    });
  });
}

// The outside services start once the game scene stands. Both local analytics back ends are
// ready at once, so the events buffered since start-up go out from the next pipeline turn on.
void PreloadInit::StartOutsideServices() {
  if (MsgType::LOBBY_THIRD_INIT_COMPLETE) MsgType::LOBBY_THIRD_INIT_COMPLETE();
  AnalysticsIniter::inst().OnFirstReady();
  AnalysticsIniter::inst().OnSecondReady();
  BootTrace::Step("outside services started");
}

ENG_REGISTER_COMPONENT(PreloadInit);
