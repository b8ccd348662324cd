#include "app/bot/BotFinger.h"

namespace BotFinger {
namespace {

eng::InputListener* diverted = nullptr;

// False when the event went to the listener instead of the game.
bool Divert(eng::InputEvent::Kind kind, int id, eng::Vec2 at) {
  if (!diverted) return false;
  diverted->OnInput({eng::Input::eventFrame(), kind, id, at});
  return true;
}

}  // namespace

void Down(int finger, eng::Vec2 at) {
  if (!Divert(eng::InputEvent::FingerDown, finger, at)) eng::Input::FingerDown(finger, at);
}

void Move(int finger, eng::Vec2 at) {
  if (!Divert(eng::InputEvent::FingerMove, finger, at)) eng::Input::FingerMove(finger, at);
}

void Up(int finger, eng::Vec2 at) {
  if (!Divert(eng::InputEvent::FingerUp, finger, at)) eng::Input::FingerUp(finger, at);
}

void KeyEvent(eng::Key key, bool down) {
  if (!Divert(down ? eng::InputEvent::KeyDown : eng::InputEvent::KeyUp, static_cast<int>(key), {}))
    eng::Input::KeyEvent(key, down);
}

void DivertTo(eng::InputListener* listener) { diverted = listener; }

}  // namespace BotFinger
