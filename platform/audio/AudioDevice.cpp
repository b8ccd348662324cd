#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {
namespace {

constexpr int kChannels = 16;

// Keeps time only: a channel plays until its clip's length has passed (looping ones until stopped).
class NullAudioDevice final : public AudioDevice {
 public:
  bool isNull() const override { return true; }
  void Stop(int channel) override {
    if (Valid(channel)) _slots[channel] = {};
  }
  bool IsPlaying(int channel) const override {
    if (!Valid(channel) || !_slots[channel].busy) return false;
    return _slots[channel].loop || Time::RealtimeNow() < _slots[channel].until;
  }
  void SetVolume(int, float) override {}

 protected:
  int Start(const std::shared_ptr<AudioClip>& clip, int channel, bool loop, float) override {
    if (channel < 0) {
      for (int c = 1; c < kChannels && channel < 0; ++c)
        if (!IsPlaying(c)) channel = c;
      if (channel < 0) return -1;
    }
    _slots[channel] = {true, loop, Time::RealtimeNow() + clip->length()};
    return channel;
  }

 private:
  static bool Valid(int c) { return c >= 0 && c < kChannels; }
  struct Slot {
    bool busy = false;
    bool loop = false;
    double until = 0;
  };
  Slot _slots[kChannels];
};

class SdlAudioDevice final : public AudioDevice {
 public:
  static std::unique_ptr<AudioDevice> Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Info("no audio device ({}); sound is off", SDL_GetError());
      return nullptr;
    }
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
      Log::Info("audio device would not open ({}); sound is off", Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // channel 0 is the music's
    return std::unique_ptr<AudioDevice>(new SdlAudioDevice());
  }
  ~SdlAudioDevice() override {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  bool isNull() const override { return false; }
  void Stop(int channel) override { Mix_HaltChannel(channel); }
  bool IsPlaying(int channel) const override { return channel >= 0 && Mix_Playing(channel) != 0; }
  void SetVolume(int channel, float volume) override { Mix_Volume(channel, ToMix(volume)); }

 protected:
  int Start(const std::shared_ptr<AudioClip>& clip, int channel, bool loop, float volume) override {
    if (!clip->deviceData) {
      SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes().data(), static_cast<int>(clip->bytes().size()));
      clip->deviceData = Mix_LoadWAV_RW(rw, 1);
      if (!clip->deviceData) {
        Log::Warning("sound {} could not be decoded: {}", clip->name(), Mix_GetError());
        return -1;
      }
      clip->freeDeviceData = [](void* chunk) { Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk)); };
    }
    const int played = Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip->deviceData), loop ? -1 : 0);
    if (played >= 0) Mix_Volume(played, ToMix(volume));
    return played;
  }

 private:
  static int ToMix(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
};

std::unique_ptr<AudioDevice>& Slot() {
  static std::unique_ptr<AudioDevice> device;
  return device;
}

}  // namespace

int AudioDevice::Play(const std::shared_ptr<AudioClip>& clip, int channel, bool loop, float volume) {
  if (!clip) return -1;
  if (_history.size() >= 256) _history.erase(_history.begin());
  _history.push_back({clip->name(), channel, loop, volume});
  return Start(clip, channel, loop, volume);
}

namespace Audio {

AudioDevice& Device() {
  auto& device = Slot();
  if (!device) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!(driver && std::strcmp(driver, "dummy") == 0)) device = SdlAudioDevice::Open();
    if (!device) device = std::make_unique<NullAudioDevice>();
  }
  return *device;
}

void Close() { Slot().reset(); }

}  // namespace Audio
}  // namespace eng
