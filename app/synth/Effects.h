#pragma once
// The game's sound effects, each a short mono sound (the engine a one-second seamless loop).
#include "Synth.h"

namespace synth::effects {

Sound ButtonClick();
Sound OneMinPassed();
Sound Vip();
Sound Fly(int variant);
Sound Sweep(float from, float to);
Sound Coin();
Sound Engine();
Sound Horn();
Sound Brake();
Sound Door();
Sound Board();
Sound Crash();
Sound Coins();
Sound CashRegister();

}  // namespace synth::effects
