/*
 * Keeps one shared group per name in a static map, so a group outlives the sources using it.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <map>

namespace eng {

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Named(const std::string& name) {
  static std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups;
  auto& g = groups[name];
  if (!g) g = std::make_shared<AudioMixerGroup>(AudioMixerGroup{name, 1});
  return g;
}

}  // namespace eng
