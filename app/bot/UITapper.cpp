/*
 * A tap spans two calls: Tap presses and remembers the screen point, and the next Step releases
 * there, even if the target has since moved.
 */
#include "app/bot/UITapper.h"

#include "app/bot/BotFinger.h"
#include "platform/ui/UIObject.h"
#include "platform/ui/UIRoot.h"

bool UITapper::Step() {
  if (!_down) return false;
  BotFinger::Up(0, _at);
  _down = false;
  return true;
}

bool UITapper::Tap(const eng::UIObject* target, eng::Vec2 at) {
  if (!target || !target->onStage() || !target->visibleInHierarchy()) return false;
  _at = eng::UIRoot::inst().UIToScreen(target->LocalToGlobal(target->size() * at));
  BotFinger::Down(0, _at);
  _down = true;
  return true;
}
