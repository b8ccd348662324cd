// The UI's part of the start-up: the start-up in the layer below calls it at its moment.
#include "platform/ui/UIConfig.h"
#include "shell/GameInit.h"
#include "ui/BrUBBParser.h"
#include "ui/UIStacker.h"
#include "ui/WindowExtend.h"
#include "ui/ZellUIPanelBinder.h"

namespace {
void SetUpUI() {
  eng::UIConfig::SetParser(&BrUBBParser::inst());
  WindowExtend::calleeWindowOpen = &UIStacker::OnWindowOpen;
  WindowExtend::calleeWindowClose = &UIStacker::OnWindowClose;
  ZellUIPanelBinder::BindAll();
}

const bool kHooked = (GameInit::setUpUI = &SetUpUI, true);
}  // namespace
