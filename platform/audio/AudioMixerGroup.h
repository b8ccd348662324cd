#pragma once
// A named volume stage that audio sources play through (music, effects). Groups are shared by
// name: every source given the group "Sfx" follows the same volume.
#include <memory>
#include <string>

namespace eng {

struct AudioMixerGroup {
  std::string name;
  float volume = 1;

  // The group of that name, made on first use.
  static std::shared_ptr<AudioMixerGroup> Named(const std::string& name);
};

}  // namespace eng
