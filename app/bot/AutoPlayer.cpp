#include "app/bot/AutoPlayer.h"

#include "bus/BusGameManager.h"
#include "platform/core/Input.h"
#include "platform/ui/UIRoot.h"
#include "ui/GamingWindow.h"
#include "ui/WindowManager.h"

void AutoPlayer::Step() {
  if (_tapDown) {  // a tap lifts on the frame after it went down
    eng::Input::FingerUp(0, _tapAt);
    _tapDown = false;
    return;
  }
  if (BusGameManager::isStart) {
    _driver.Drive();
    return;
  }
  if (_driver.holding()) _driver.Reset();
  GamingWindow* hud = GamingWindow::inst.get();
  if (!hud || hud->isStart() || !WindowManager::IsOpened(WindowId::MAIN)) return;
  _tapAt = eng::UIRoot::inst().UIToScreen(hud->LocalToGlobal(hud->size() * eng::Vec2(0.5f, 0.75f)));
  eng::Input::FingerDown(0, _tapAt);
  _tapDown = true;
}
