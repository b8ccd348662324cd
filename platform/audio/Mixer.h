#pragma once
// The software mix behind both audio devices: a fixed set of voices, each a clip with its own
// position, pitch and gain, summed into interleaved stereo floats at 22.05 kHz. Gains glide to
// their targets so a volume changed every frame never clicks, and a voice faded out to silence
// stops there (the music's cross-fade). Calls from the game and the device's thread meet under a
// lock; nothing here allocates after construction.
#include <memory>
#include <mutex>

#include "platform/audio/AudioClip.h"

namespace eng {

class Mixer {
 public:
  static constexpr int kVoices = 24;
  static constexpr int kRate = 22050;     // the clips' own rate: no resampling unless pitched
  static constexpr float kGlide = 0.03f;  // seconds of a plain volume change
  static constexpr float kKnee = 0.8f;    // output above this is bent softly below 1

  // Starts `clip` on `voice`, replacing what played there; returns `voice`, or -1.
  int Start(const std::shared_ptr<AudioClip>& clip, int voice, bool loop, float gain, float pitch = 1);
  void Stop(int voice);
  bool IsPlaying(int voice) const;
  // Glides the gain to `gain` over `seconds`; with `stopAtEnd` the voice stops once it got there.
  void SetGain(int voice, float gain, float seconds = kGlide, bool stopAtEnd = false);
  void SetPitch(int voice, float pitch);
  float Gain(int voice) const;  // where the glide is now
  float Pitch(int voice) const;

  // Writes `frames` stereo frames into `out` (2 × frames floats).
  void Mix(float* out, int frames);
  // Moves every voice on by `frames` as Mix would, without making sound (a device nobody hears).
  void Skip(long frames);

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;  // kept after the end, so the device thread never frees one
    bool playing = false, loop = false, stopAtEnd = false;
    double pos = 0;  // in clip frames
    float pitch = 1, gain = 0, target = 0, glidePerFrame = 0;
  };
  static bool Valid(int v) { return v >= 0 && v < kVoices; }
  static void MixVoice(Voice& v, float* out, int frames);
  static void Glide(Voice& v, long frames);
  static void EndIfDone(Voice& v);

  mutable std::mutex _lock;
  Voice _voices[kVoices];
};

}  // namespace eng
