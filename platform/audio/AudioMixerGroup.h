#pragma once
// A named volume stage that audio sources play through (music, effects).
#include <memory>
#include <string>

namespace eng {

struct AudioMixerGroup {
  std::string name;
  float volume = 1;
};

}  // namespace eng
