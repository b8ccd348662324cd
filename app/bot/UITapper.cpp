#include "app/bot/UITapper.h"

#include "platform/core/Input.h"
#include "platform/ui/UIObject.h"
#include "platform/ui/UIRoot.h"

bool UITapper::Step() {
  if (!_down) return false;
  eng::Input::FingerUp(0, _at);
  _down = false;
  return true;
}

bool UITapper::Tap(const eng::UIObject* target, eng::Vec2 at) {
  if (!target || !target->onStage() || !target->visibleInHierarchy()) return false;
  _at = eng::UIRoot::inst().UIToScreen(target->LocalToGlobal(target->size() * at));
  eng::Input::FingerDown(0, _at);
  _down = true;
  return true;
}
