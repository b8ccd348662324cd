/*
 * Returns the process-wide state of a finished run to its starting values: the model singletons
 * are overwritten with newly made ones, then the shared services are cleared and the static level
 * and start flag are set back.
 */
#include "app/farefair/FreshRun.h"

#include "bus/BusGameManager.h"
#include "bus/BusModel.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "park/BusParkModel.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIPackage.h"
#include "services/AdLabor.h"
#include "shell/BootTrace.h"
#include "shell/CodePipeline.h"
#include "shell/DailyResetModel.h"
#include "shell/GameModel.h"
#include "shell/LangueModel.h"
#include "shell/RemoteConfig.h"
#include "shell/RmtCfg.h"
#include "shell/GamingCenter.h"
#include "ui/UITool.h"
#include "ui/WindowManager.h"

// The models the game reads from the store once per run, made again.
struct FreshRunAccess {
  // Assigns over the existing object instead of replacing it, so pointers already taken from
  // T::inst() stay valid. T needs a default constructor and an assignment that this struct may
  // use.
  template <class T>
  static void Fresh() {
    *T::inst() = T();
  }
  static void Models() {
    Fresh<BusParkModel>();
    Fresh<BusModel>();
    Fresh<GameModel>();
    Fresh<DailyResetModel>();
    Fresh<RemoteConfig>();
    Fresh<RmtCfg>();
    Fresh<LangueModel>();
  }
};

namespace ff {

void FreshRun() {
  FreshRunAccess::Models();
  UITool::Reset();
  WindowManager::ResetState();  // the windows stay registered
  eng::UIPackage::RemoveAllPackages();
  eng::Templates::ClearCache();
  eng::Input::Clear();
  CodePipeline::Clear();
  TimeManager::ClearInvoke();
  BootTrace::Reset();
  AdLabor::Reset();
  BusGameManager::gameLv = 1;
  BusGameManager::isStart = false;
}

}  // namespace ff
