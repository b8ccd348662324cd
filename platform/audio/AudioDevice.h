#pragma once
// The sound output: one music channel and a set of effect channels. The SDL_mixer device plays
// them; the null device (no audio device, or SDL_AUDIODRIVER=dummy as in tests) only keeps time
// and records what was asked, so a headless run behaves the same.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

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
  // Starts `clip` on channel 0 (music) or on a free effect channel (`channel` < 0); returns the
  // channel, or -1 when nothing could play.
  int Play(const std::shared_ptr<AudioClip>& clip, int channel, bool loop, float volume);
  virtual void Stop(int channel) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  virtual void SetVolume(int channel, float volume) = 0;

  // Every play asked for since the last ClearHistory (tests read it; at most 256 kept).
  const std::vector<Played>& history() const { return _history; }
  void ClearHistory() { _history.clear(); }

 protected:
  virtual int Start(const std::shared_ptr<AudioClip>& clip, int channel, bool loop, float volume) = 0;

 private:
  std::vector<Played> _history;
};

namespace Audio {
inline constexpr int kMusicChannel = 0;
// The process-wide device, opened on first use.
AudioDevice& Device();
// Closes the device (the next Device() opens it again).
void Close();
}  // namespace Audio

}  // namespace eng
