#include "Effects.h"

#include <utility>

namespace synth::effects {

// The UI click: a short bright tick over a breath of noise.
Sound ButtonClick() {
  Sound s(0.05f);
  s.Add({Wave::Sine, 0, 0.05f, 2200, 1500, 0.8f, 0.001f, 90});
  s.Add({Wave::Noise, 0, 0.015f, 1, 1, 0.25f, 0.001f, 200});
  return s;
}

// The one-minute clock: two bell strikes.
Sound OneMinPassed() {
  Sound s(0.9f);
  for (float at : {0.0f, 0.3f}) {
    s.Add({Wave::Sine, at, 0.6f, 880, 880, 0.6f, 0.002f, 6});
    s.Add({Wave::Sine, at, 0.6f, 2210, 2210, 0.2f, 0.002f, 10});  // inharmonic partial: a bell, not a beep
    s.Add({Wave::Sine, at, 0.6f, 1320, 1320, 0.25f, 0.002f, 8});
  }
  return s;
}

// A VIP guest: a quick rising arpeggio.
Sound Vip() {
  Sound s(0.4f);
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  for (int i = 0; i < 4; ++i)
    s.Add({Wave::Triangle, 0.07f * static_cast<float>(i), 0.16f, notes[i], notes[i], 0.6f, 0.004f, 12});
  return s;
}

// Money flying to the player: a swoosh, four pitches so a stream of notes does not drone.
Sound Fly(int variant) {
  const float base = 500 + 90 * static_cast<float>(variant);
  const float len = 0.16f + 0.02f * static_cast<float>(variant);
  Sound s(len);
  s.Add({Wave::Sine, 0, len, base, base * 2.2f, 0.6f, 0.01f, 10});
  s.Add({Wave::Noise, 0, len, 1, 1, 0.05f, 0.03f, 14, 0, 0.02f, Filter::BandPass, 1500, 3000, 1});
  return s;
}

Sound Sweep(float from, float to) {
  Sound s(0.14f);
  s.Add({Wave::Triangle, 0, 0.14f, from, to, 0.6f, 0.005f, 12});
  return s;
}

// Paying money into an unlocker: a short soft coin ring (B5 then E6), played many times a second.
Sound Coin() {
  Sound s(0.2f);
  s.Add({Wave::Sine, 0, 0.06f, 988, 988, 0.4f, 0.001f, 30});
  s.Add({Wave::Sine, 0.05f, 0.15f, 1319, 1319, 0.45f, 0.001f, 22});
  s.Add({Wave::Sine, 0.05f, 0.08f, 3957, 3957, 0.06f, 0.001f, 40});
  return s;
}

// The engine at 90 Hz: a sawtooth and a sub-octave sine, a 15 Hz chug and a little rumble, low-
// passed. Every part repeats a whole number of times in the second, so the loop has no seam; the
// game bends its pitch from about 70 Hz at rest to 160 Hz at top speed.
Sound Engine() {
  Sound s(1.0f, true);
  s.Add({Wave::Saw, 0, 1.0f, 90, 90, 0.55f, 0, 0, 1, 0});
  s.Add({Wave::Sine, 0, 1.0f, 45, 45, 0.6f, 0, 0, 1, 0});
  s.Add({Wave::Square, 0, 1.0f, 180, 180, 0.08f, 0, 0, 1, 0});
  s.Add({Wave::Noise, 0, 1.0f, 1, 1, 0.25f, 0, 0, 1, 0, Filter::LowPass, 300, 300});
  s.Smooth(900);
  s.Tremolo(15, 0.35f);  // the chug: the level dips 15 times a second
  return s;
}

// Two detuned square waves a major third apart, softened by a low-pass: a friendly city horn.
Sound Horn() {
  Sound s(0.34f);
  for (float f : {400.0f, 503.0f}) {
    s.Add({Wave::Square, 0, 0.34f, f, f, 0.5f, 0.012f, 0, 1, 0.06f, Filter::LowPass, 2200, 1800});
    s.Add({Wave::Saw, 0, 0.34f, f * 1.004f, f * 1.004f, 0.2f, 0.012f, 0, 1, 0.06f, Filter::LowPass, 2000, 1600});
  }
  return s;
}

// Air brakes: a hiss of band-passed noise that falls away, with a faint squeal on top.
Sound Brake() {
  Sound s(0.42f);
  s.Add({Wave::Noise, 0, 0.42f, 1, 1, 0.7f, 0.02f, 4, 0.2f, 0.12f, Filter::BandPass, 5200, 2600, 1.2f});
  s.Add({Wave::Sine, 0.02f, 0.3f, 2150, 2080, 0.06f, 0.04f, 6, 0, 0.1f});
  return s;
}

// The door: a pneumatic "pssh" (noise through a falling band-pass) and a soft clunk as it lands.
Sound Door() {
  Sound s(0.5f);
  s.Add({Wave::Noise, 0, 0.34f, 1, 1, 0.8f, 0.01f, 5, 0.1f, 0.1f, Filter::BandPass, 4200, 1300, 1.5f});
  s.Add({Wave::Sine, 0.33f, 0.16f, 140, 70, 0.7f, 0.002f, 28});
  s.Add({Wave::Noise, 0.33f, 0.05f, 1, 1, 0.3f, 0.001f, 60, 0, 0.01f, Filter::LowPass, 900, 500});
  return s;
}

// Boarding: two soft sine notes a major third apart (E5 then G#5), each with a quiet octave.
Sound Board() {
  Sound s(0.34f);
  s.Add({Wave::Sine, 0, 0.2f, 659.25f, 659.25f, 0.6f, 0.015f, 9});
  s.Add({Wave::Sine, 0, 0.2f, 1318.5f, 1318.5f, 0.12f, 0.015f, 14});
  s.Add({Wave::Sine, 0.09f, 0.25f, 830.61f, 830.61f, 0.6f, 0.015f, 8});
  s.Add({Wave::Sine, 0.09f, 0.25f, 1661.2f, 1661.2f, 0.12f, 0.015f, 12});
  return s;
}

// The crash: a noise burst that dies fast, a low thump falling from 60 Hz, and metal ringing.
Sound Crash() {
  Sound s(0.9f);
  s.Add({Wave::Noise, 0, 0.6f, 1, 1, 0.9f, 0.002f, 9, 0, 0.1f, Filter::LowPass, 6000, 900});
  s.Add({Wave::Sine, 0, 0.5f, 62, 34, 1.0f, 0.003f, 6});
  s.Add({Wave::Sine, 0, 0.4f, 130, 60, 0.4f, 0.002f, 10});
  for (float f : {1312.0f, 1877.0f, 2731.0f}) s.Add({Wave::Sine, 0.01f, 0.8f, f, f * 0.98f, 0.08f, 0.002f, 5});
  s.Add({Wave::Noise, 0.12f, 0.3f, 1, 1, 0.3f, 0.002f, 14, 0, 0.1f, Filter::BandPass, 3000, 2000, 2});
  return s;
}

// Coins: three quick high pings, each a little off the last.
Sound Coins() {
  Sound s(0.42f);
  const float pitch[] = {2637, 3136, 2794};
  for (int i = 0; i < 3; ++i) {
    const float at = 0.07f * static_cast<float>(i), f = pitch[i];
    s.Add({Wave::Sine, at, 0.22f, f, f, 0.5f, 0.001f, 16});
    s.Add({Wave::Sine, at, 0.12f, f * 2.76f, f * 2.76f, 0.12f, 0.001f, 30});
  }
  return s;
}

// The toll's cash register: the drawer's rattle, a ping and a bell that rings on ("ka-ching").
Sound CashRegister() {
  Sound s(0.9f);
  s.Add({Wave::Noise, 0, 0.06f, 1, 1, 0.5f, 0.001f, 40, 0, 0.01f, Filter::BandPass, 1800, 1200, 2});
  s.Add({Wave::Noise, 0.05f, 0.05f, 1, 1, 0.4f, 0.001f, 50, 0, 0.01f, Filter::BandPass, 2500, 1500, 2});
  s.Add({Wave::Sine, 0.1f, 0.12f, 3520, 3520, 0.35f, 0.001f, 25});
  for (auto [f, g] : {std::pair{2093.0f, 0.5f}, {4186.0f, 0.2f}, {5407.0f, 0.12f}, {6280.0f, 0.08f}})
    s.Add({Wave::Sine, 0.16f, 0.74f, f, f, g, 0.002f, 4.5f});
  return s;
}

}  // namespace synth::effects
