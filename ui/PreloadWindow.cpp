#include "ui/PreloadWindow.h"

#include "core/MsgType.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITimers.h"
#include "services/AttributionReport.h"
#include "services/ThirdInit.h"
#include "shell/BootTrace.h"
#include "shell/CodePipeline.h"
#include "shell/GameModel.h"
#include "shell/GameText.h"
#include "shell/GamingCenter.h"
#include "shell/LangueModel.h"
#include "ui/GearsBinder.h"
#include "ui/UIStacker.h"
#include "ui/UITool.h"
#include "ui/WinTool.h"

PreloadWindow::PreloadWindow(const WindowArgs&) : OcclusionFullWinExtend(typeid(PreloadWindow)) {
  fitType = FitScreen::FullScreen;
}

PreloadWindow::~PreloadWindow() { Release(); }

void PreloadWindow::OnInit() {
  UIStacker::OcclusionFullWinUpdate(false);
  OcclusionFullWinExtend::OnInit();
  _uiPanel = dynamic_cast<UIPreloadFrame*>(contentPane());
  if (_uiPanel && _uiPanel->comLoadScene)
    _uiPanel->comLoadScene->OnSceneLoaded += calleeVoid::Of(this, &PreloadWindow::OnSceneLoaded);
  MsgType::LOBBY_MAIN_OPEN += calleeVoid::Of(this, &PreloadWindow::OnMainOpen);
  eng::RenderSettings::drawWorld = false;  // the screen is opaque: the scene loading beneath it is not drawn
  BootTrace::Step("preload screen");
}

// The window has no show animation: this runs right after it is shown.
void PreloadWindow::OnShown() {
  OcclusionFullWinExtend::OnShown();
  _shownFrame = eng::Time::frameCount;
  _delayTimer = eng::UITimers::CallLater(
      DELAY_INIT, [this] { OnDelayInit(); }, this);
}

// The loads wait until the frame that shows this screen has been drawn, so the player sees it
// at once; the first frame's long time step would otherwise let the timer fire in that frame.
void PreloadWindow::OnDelayInit() {
  if (eng::Time::frameCount <= _shownFrame) {
    _delayTimer = eng::UITimers::CallLater(
        0, [this] { OnDelayInit(); }, this);  // fires next frame
    return;
  }
  _delayTimer = 0;
  LangueModel::inst()->Init();
  BootTrace::Step("languages");
  PreLoadUIPackage();
}

void PreloadWindow::PreLoadUIPackage() {
  _loadCnt = 0;
  UITool::RemoveAllPackage();
  GearsBinder::BindAll();
  CodePipeline::Push4Invoke(
      [this] { UITool::LoadUIPackage("Gears", calleeVoid::Of(this, &PreloadWindow::OnLoadComplete), true); });
}

// Only the first completion starts the scene, so the game scene loads exactly once.
void PreloadWindow::OnLoadComplete() {
  if (++_loadCnt != 1) return;
  BootTrace::Step("UI package \"Gears\" loaded");
  if (!_uiPanel || !_uiPanel->comLoadScene) {
    eng::Log::Error("@PreloadWindow the preload skin has no scene-loading bar; start-up stops here");
    return;
  }
  BootTrace::Step("loading the game scene");
  _uiPanel->comLoadScene->AsyncJoinScene(GAME_SCENE);
}

void PreloadWindow::OnSceneLoaded() {
  const eng::SceneLoadOperation* load = _uiPanel->comLoadScene->asyncLoad();
  if (!load || load->progress() < 1) {  // the log has already named the file and the place
    eng::Log::Error("@PreloadWindow the game scene '{}' did not load; start-up stops here", GAME_SCENE);
    WinTool::FlashTip(GameText::_("The game can't start: its files are damaged"));
    return;
  }
  BootTrace::Step("game scene loaded");
  _enterTimer = eng::UITimers::CallLater(
      DELAY_ENTER, [this] { OnEnterGame(); }, this);
  const bool firstRun = GameModel::inst()->Is1stInitall();
  ThirdInit::Init(firstRun);
  AttributionReport::Start(firstRun);
  BootTrace::Step("outside services started");
}

void PreloadWindow::OnEnterGame() {
  _enterTimer = 0;
  if (GamingCenter::inst)
    GamingCenter::inst->EnterGame();
  else
    eng::Log::Error("@PreloadWindow the game scene holds no GamingCenter");
  eng::RenderSettings::drawWorld = true;
  OcclusionFullWinExtend::Close();
  // A store that cannot be kept was logged at start-up; the player is told as well.
  if (!eng::Prefs::Problem().empty())
    WinTool::FlashTip(GameText::Format("Progress can't be saved: {0}", eng::Prefs::Problem()));
}

void PreloadWindow::OnMainOpen() { eng::UIRoot::inst().ShowWindow(this); }

void PreloadWindow::Release() {
  if (_released) return;
  _released = true;
  eng::RenderSettings::drawWorld = true;
  eng::UITimers::Remove(_delayTimer);
  eng::UITimers::Remove(_enterTimer);
  MsgType::LOBBY_MAIN_OPEN -= calleeVoid::Of(this, &PreloadWindow::OnMainOpen);
  if (_uiPanel && _uiPanel->comLoadScene)
    _uiPanel->comLoadScene->OnSceneLoaded -= calleeVoid::Of(this, &PreloadWindow::OnSceneLoaded);
}

void PreloadWindow::Dispose() {
  Release();
  OcclusionFullWinExtend::Dispose();
  UIStacker::OcclusionFullWinUpdate(false);
}
