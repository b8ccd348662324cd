#pragma once
// The sound output: a software mix of voices (Mixer). Voice 0 is the music channel of a music
// source and voices 1 and 2 the music player's two decks; the others play effects. The SDL_mixer
// device hears the mix; the null device (no audio device, or SDL_AUDIODRIVER=dummy as in tests)
// moves the voices on by the engine's clock, records what was asked, and can record the mix
// itself, so a headless run behaves the same and can be listened to afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace eng {

class AudioDevice {
 public:
  struct Played {
    std::string clip;
    int channel;  // 0 is the music channel
    bool loop;
    float volume;
  };

  virtual ~AudioDevice() = default;
  virtual bool isNull() const = 0;
  // Starts `clip` on channel `channel`, or on a free effect channel when `channel` < 0; returns
  // the channel, or -1 when nothing could play.
  int Play(const std::shared_ptr<AudioClip>& clip, int channel, bool loop, float volume, float pitch = 1);
  void Stop(int channel);
  bool IsPlaying(int channel);
  // Glides the channel's volume there over `seconds` (a short glide by default); with `stopAtEnd`
  // the channel stops when it arrives (fade-outs).
  void SetVolume(int channel, float volume, float seconds = Mixer::kGlide, bool stopAtEnd = false);
  void SetPitch(int channel, float pitch);
  float Volume(int channel);  // where the glide is now; 0 when the channel is silent
  float Pitch(int channel);

  // Every play asked for since the last ClearHistory (tests read it; the last 256 kept).
  const std::vector<Played>& history() const { return _history; }
  void ClearHistory() { _history.clear(); }

  // What has gone out to the speakers: sample frames, and the frames with sound in them (the web
  // page shows these, as a browser decides for itself whether a page may be heard). The null
  // device sends nothing.
  struct Output {
    uint64_t frames = 0;
    uint64_t audible = 0;
  };
  virtual Output output() const { return {}; }

  // The null device only: from now on keep the mix (stereo, 22.05 kHz) as the clock moves.
  virtual void StartRecording() {}
  virtual const std::vector<float>& recording() { return _noRecording; }

 protected:
  // Brings the mix up to now before anything changes (the null device follows the clock).
  virtual void Sync() {}
  Mixer _mixer;

 private:
  static constexpr size_t kHistory = 256;
  void Remember(const AudioClip& clip, int channel, bool loop, float volume);
  std::vector<Played> _history;
  std::vector<float> _noRecording;
};

namespace Audio {
inline constexpr int kMusicChannel = 0;
inline constexpr int kMusicDeckA = 1, kMusicDeckB = 2;
inline constexpr int kFirstEffectChannel = 3;
// The process-wide device, opened on first use.
AudioDevice& Device();
// Closes the device (the next Device() opens it again).
void Close();
// Writes interleaved stereo floats at the mix rate as a 16-bit WAV file; false when it cannot.
bool WriteWav(const std::string& path, const std::vector<float>& stereo);
}  // namespace Audio

}  // namespace eng
