/*
 * Brings up the loader, the UI folder, the bundle proxy and the window registry in that order, and
 * only then queues the first package load. Update pumps the queue, LoadUIPack runs from it, and
 * the load's callback opens the first windows.
 */
#include "ui/PreloadInit.h"

#include "core/LoaderCluster.h"
#include "platform/core/Reflect.h"
#include "shell/ABConfig.h"
#include "shell/BootTrace.h"
#include "shell/CodePipeline.h"
#include "ui/UIABandleProxy.h"
#include "ui/UITool.h"
#include "ui/WinTool.h"
#include "ui/WindowManager.h"

void PreloadInit::Awake() {
  LoaderCluster::Init(this, nullptr, nullptr);  // this component hosts the requests
  BootTrace::Step("loader service");
  UITool::UI_DIR = "UI/";
  BootTrace::Step("UI package folder");
  UIABandleProxy::inst()->Init();
  BootTrace::Step("UI bundle proxy");
  WinTool::RegisterWindows();
  BootTrace::Step("windows registered");
  // Queued rather than called, so the load begins from Update, once the whole set-up above is
  // done.
  CodePipeline::Push4Invoke(calleeVoid::Of(&PreloadInit::LoadUIPack));
  BootTrace::Step("PreloadInit created: LoadUIPack queued");
}

void PreloadInit::Update() { CodePipeline::OnMainThreadUpdate(); }

void PreloadInit::LoadUIPack() {
  BootTrace::Step("LoadUIPack");
  // This return also skips the callback, so a package that is already loaded opens no window here.
  if (UITool::HasLoaded(PRELOAD_PACKAGE)) return;
  UITool::LoadUIPackage(PRELOAD_PACKAGE, calleeVoid::Of(&PreloadInit::OnPreloadPackLoaded), false);
}

// The preload screen goes on from here: it loads "Gears" and the game scene and enters the game.
void PreloadInit::OnPreloadPackLoaded() {
  BootTrace::Step("UI package \"Preload\" loaded");
  if (ABConfig::USE_BANNER) WindowManager::Open(WindowId::FULL_ROOT);
  WindowManager::Open(WindowId::PRELOAD);
}

ENG_REGISTER_COMPONENT(PreloadInit);
