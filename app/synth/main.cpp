// Writes the game's sounds into the folder given (content/Resources/Sound): the effects as 16-bit
// PCM, the two music loops as IMA ADPCM (a quarter of the size).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Effects.h"
#include "Tunes.h"

namespace {

using synth::Sound;
namespace fx = synth::effects;

// One output file and how to make it. `make` is stored uncalled, so building the catalogue
// synthesises nothing and main holds one sound at a time.
struct Item {
  const char* name;
  std::function<Sound()> make;
  float peak;  // how loud it is against the others
  bool adpcm = false;
};

// Makers without parameters go in as they are; Fly and Sweep take arguments, so a lambda fits them
// to `std::function<Sound()>`. Entries that give no fourth value keep `adpcm` false and come out
// as PCM.
std::vector<Item> Catalogue() {
  return {
      {"button_click", fx::ButtonClick, 0.7f},
      {"one_min_passed", fx::OneMinPassed, 0.8f},
      {"vip", fx::Vip, 0.8f},
      {"fly0", [] { return fx::Fly(0); }, 0.6f},
      {"fly1", [] { return fx::Fly(1); }, 0.6f},
      {"fly2", [] { return fx::Fly(2); }, 0.6f},
      {"fly3", [] { return fx::Fly(3); }, 0.6f},
      {"window_open", [] { return fx::Sweep(420, 840); }, 0.6f},
      {"window_close", [] { return fx::Sweep(840, 420); }, 0.6f},
      {"coin", fx::Coin, 0.4f},
      {"engine", fx::Engine, 0.6f},
      {"horn", fx::Horn, 0.75f},
      {"brake", fx::Brake, 0.55f},
      {"door", fx::Door, 0.6f},
      {"board", fx::Board, 0.6f},
      {"crash", fx::Crash, 0.75f},
      {"coins", fx::Coins, 0.6f},
      {"cash_register", fx::CashRegister, 0.75f},
      {"tune_bus", synth::tunes::Bus, 0.85f, true},
      {"tune_park", synth::tunes::Park, 0.85f, true},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: synth <output folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  for (const Item& item : Catalogue()) {
    Sound s = item.make();
    // Both tunes already normalise themselves to 0.85; this later scaling is the one that decides
    // the level in the file.
    s.Normalize(item.peak);
    const auto bytes = item.adpcm ? s.AdpcmWav() : s.Wav();
    const auto path = out / (std::string(item.name) + ".wav");
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open sets the stream's fail state too, so this test catches it as well as a failed
    // write. Files already written stay in place.
    if (!file) {
      std::fprintf(stderr, "synth: could not write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s.wav  %zu bytes\n", item.name, bytes.size());
  }
  return 0;
}
