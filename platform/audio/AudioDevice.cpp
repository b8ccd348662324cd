#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {
namespace {

// Nobody hears it: the voices move on by the engine's clock (so clips end when they would), and
// the mix is made only while recording.
class NullAudioDevice final : public AudioDevice {
 public:
  bool isNull() const override { return true; }
  void StartRecording() override {
    Sync();
    _recording.clear();
    _recording.reserve(static_cast<size_t>(Mixer::kRate) * 2 * 60);
    _record = true;
  }
  const std::vector<float>& recording() override {
    Sync();
    return _recording;
  }

 protected:
  void Sync() override {
    const double now = Time::RealtimeNow();
    if (_last < 0 || now < _last) _last = now;  // first use, or a clock that was set back
    const long frames = static_cast<long>((now - _last) * Mixer::kRate);
    if (frames <= 0) return;
    _last += static_cast<double>(frames) / Mixer::kRate;
    if (!_record) return _mixer.Skip(frames);
    for (long done = 0; done < frames;) {
      const int n = static_cast<int>(std::min<long>(kChunk, frames - done));
      _mixer.Mix(_chunk, n);
      _recording.insert(_recording.end(), _chunk, _chunk + 2 * n);
      done += n;
    }
  }

 private:
  static constexpr int kChunk = 512;
  double _last = -1;
  bool _record = false;
  float _chunk[2 * kChunk] = {};
  std::vector<float> _recording;
};

// SDL_mixer opens the device and calls back for the music stream, which is the whole mix here.
class SdlAudioDevice final : public AudioDevice {
 public:
  static std::unique_ptr<AudioDevice> Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Info("no audio device ({}); sound is off", SDL_GetError());
      return nullptr;
    }
    // No changes allowed: where the hardware runs at another rate (a browser's audio context runs
    // at 44.1 or 48 kHz) SDL converts the mix, which is made at the clips' own rate.
    if (Mix_OpenAudioDevice(Mixer::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
      Log::Info("audio device would not open ({}); sound is off", Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (rate != Mixer::kRate || format != AUDIO_S16SYS || channels != 2) {
      Log::Info("audio device gave {} Hz, {} channels; sound is off", rate, channels);
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
    Mix_HookMusic(&SdlAudioDevice::Fill, device.get());
    return device;
  }
  ~SdlAudioDevice() override {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  bool isNull() const override { return false; }
  Output output() const override {
    return {_frames.load(std::memory_order_relaxed), _audible.load(std::memory_order_relaxed)};
  }

 private:
  static constexpr int kChunk = 1024;
  static constexpr int kAudible = 32;  // about -60 dB: below it a frame counts as silence
  // On the device's thread: mix in chunks and write 16-bit stereo.
  static void Fill(void* self, Uint8* stream, int bytes) {
    auto* d = static_cast<SdlAudioDevice*>(self);
    auto* out = reinterpret_cast<int16_t*>(stream);
    uint64_t audible = 0;
    for (int frames = bytes / 4; frames > 0;) {
      const int n = std::min(frames, kChunk);
      d->_mixer.Mix(d->_chunk, n);
      for (int i = 0; i < 2 * n; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(d->_chunk[i], -1.0f, 1.0f) * 32767));
      for (int i = 0; i < 2 * n; i += 2) audible += std::max(std::abs(out[i]), std::abs(out[i + 1])) >= kAudible;
      out += 2 * n;
      frames -= n;
    }
    d->_frames.fetch_add(static_cast<uint64_t>(bytes / 4), std::memory_order_relaxed);
    d->_audible.fetch_add(audible, std::memory_order_relaxed);
  }
  float _chunk[2 * kChunk] = {};
  std::atomic<uint64_t> _frames{0}, _audible{0};
};

std::unique_ptr<AudioDevice>& Slot() {
  static std::unique_ptr<AudioDevice> device;
  return device;
}

}  // namespace

void AudioDevice::Remember(const AudioClip& clip, int channel, bool loop, float volume) {
  // The room for every entry is made at the first play, and past kHistory entries the oldest
  // one's string is reused, so steady play does not allocate here.
  if (_history.capacity() < kHistory) _history.reserve(kHistory);
  if (_history.size() >= kHistory) {
    std::rotate(_history.begin(), _history.begin() + 1, _history.end());
    Played& p = _history.back();
    p.clip.assign(clip.name());
    p.channel = channel;
    p.loop = loop;
    p.volume = volume;
    return;
  }
  _history.push_back({clip.name(), channel, loop, volume});
}

int AudioDevice::Play(const std::shared_ptr<AudioClip>& clip, int channel, bool loop, float volume, float pitch) {
  if (!clip) return -1;
  Remember(*clip, channel, loop, volume);
  Sync();
  if (channel < 0) {
    for (int c = Audio::kFirstEffectChannel; c < Mixer::kVoices && channel < 0; ++c)
      if (!_mixer.IsPlaying(c)) channel = c;
    if (channel < 0) return -1;
  }
  return _mixer.Start(clip, channel, loop, volume, pitch);
}

void AudioDevice::Stop(int channel) {
  Sync();
  _mixer.Stop(channel);
}

bool AudioDevice::IsPlaying(int channel) {
  Sync();
  return _mixer.IsPlaying(channel);
}

void AudioDevice::SetVolume(int channel, float volume, float seconds, bool stopAtEnd) {
  Sync();
  _mixer.SetGain(channel, volume, seconds, stopAtEnd);
}

void AudioDevice::SetPitch(int channel, float pitch) {
  Sync();
  _mixer.SetPitch(channel, pitch);
}

float AudioDevice::Volume(int channel) {
  Sync();
  return _mixer.Gain(channel);
}

float AudioDevice::Pitch(int channel) {
  Sync();
  return _mixer.Pitch(channel);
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

bool WriteWav(const std::string& path, const std::vector<float>& stereo) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  auto put = [&file](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const uint32_t data = static_cast<uint32_t>(stereo.size() * 2);
  file.write("RIFF", 4);
  put(36 + data, 4);
  file.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);
  put(2, 2);
  put(Mixer::kRate, 4);
  put(Mixer::kRate * 4, 4);
  put(4, 2);
  put(16, 2);
  file.write("data", 4);
  put(data, 4);
  for (float s : stereo)
    put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))), 2);
  return static_cast<bool>(file);
}

}  // namespace Audio
}  // namespace eng
