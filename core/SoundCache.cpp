#include "core/SoundCache.h"

#include "core/AssetManager.h"
#include "core/SoundTool.h"

void SoundCache::Init() {
  if (_hasInit) return;
  _hasInit = true;
  AssetManager<eng::AudioClip>::LoadResource(
      "Sound/one_min_passed", std::function<void(std::shared_ptr<eng::AudioClip>)>([](std::shared_ptr<eng::AudioClip> c) { clock = c; }),
      true);
}

void SoundCache::Play(const std::shared_ptr<eng::AudioClip>& clip) {
  if (clip) SoundTool::inst()->PlaySoundEffect(clip, false);
}
