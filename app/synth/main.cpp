// Writes the game's sound effects into the folder given (content/Resources/Sound).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Synth.h"

using synth::Sound;
using synth::Voice;
using synth::Wave;

namespace {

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
  for (int i = 0; i < 4; ++i) s.Add({Wave::Triangle, 0.07f * static_cast<float>(i), 0.16f, notes[i], notes[i], 0.6f, 0.004f, 12});
  return s;
}

// Money flying to the player: a swoosh, four pitches so a stream of notes does not drone.
Sound Fly(int variant) {
  const float base = 500 + 90 * static_cast<float>(variant);
  const float len = 0.16f + 0.02f * static_cast<float>(variant);
  Sound s(len);
  s.Add({Wave::Sine, 0, len, base, base * 2.2f, 0.6f, 0.01f, 10});
  s.Add({Wave::Noise, 0, len, 1, 1, 0.12f, 0.03f, 14});
  return s;
}

Sound Sweep(float from, float to) {
  Sound s(0.14f);
  s.Add({Wave::Triangle, 0, 0.14f, from, to, 0.6f, 0.005f, 12});
  return s;
}

// Paying money into an unlocker: a short coin ring.
Sound Coin() {
  Sound s(0.25f);
  s.Add({Wave::Square, 0, 0.06f, 988, 988, 0.4f, 0.001f, 20});
  s.Add({Wave::Square, 0.06f, 0.19f, 1319, 1319, 0.4f, 0.001f, 14});
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: synth <output folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  std::vector<std::pair<std::string, std::function<Sound()>>> sounds = {
      {"button_click", ButtonClick}, {"one_min_passed", OneMinPassed}, {"vip", Vip},
      {"fly0", [] { return Fly(0); }}, {"fly1", [] { return Fly(1); }}, {"fly2", [] { return Fly(2); }},
      {"fly3", [] { return Fly(3); }}, {"window_open", [] { return Sweep(420, 840); }},
      {"window_close", [] { return Sweep(840, 420); }}, {"coin", Coin},
  };
  for (auto& [name, make] : sounds) {
    Sound s = make();
    s.Normalize();
    const auto bytes = s.Wav();
    std::ofstream file(out / (name + ".wav"), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::fprintf(stderr, "synth: could not write %s\n", (out / (name + ".wav")).c_str());
      return 1;
    }
    std::printf("%s.wav  %zu bytes\n", name.c_str(), bytes.size());
  }
  return 0;
}
