#pragma once
// The bots' finger and keys: they go into the game's input, or, diverted, to a listener instead
// (the web page's test takes them and plays them as real touches through the browser).
#include "platform/core/Input.h"

namespace BotFinger {
void Down(int finger, eng::Vec2 at);
void Move(int finger, eng::Vec2 at);
void Up(int finger, eng::Vec2 at);
void KeyEvent(eng::Key key, bool down);
// Null sends them into the game's input again.
void DivertTo(eng::InputListener* listener);
}  // namespace BotFinger
