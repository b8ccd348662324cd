#pragma once
// Haptic feedback at most once a frame: the event pulses asked for during a frame become one pulse
// late in the frame, a light one for a single event and a medium one when several coincide.
class VibrateUtil {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  static inline bool mute = false;

  static void Play();
  // The confirmation when the player switches vibration: counts as two events.
  static void PlayVibrateSwitch();
  // The failure pulse, at once and whatever `mute` says.
  static void PlayFail();
  // The late per-frame step (VibrateSmoother).
  static void SmoothingPlay();
  static int cntCallCurrentFrame() { return _cntCallCurrentFrame; }

 private:
  static inline int _cntCallCurrentFrame = 0;
};
