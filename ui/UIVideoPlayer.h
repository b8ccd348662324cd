#pragma once
// Plays a short clip into a render texture that a loader shows. A clip is an index,
// "Video/<name>" → {"fps": 12, "loop": true, "frames": ["Video/<name>/000", ...]}, over PNG frames
// of one size, all decoded when it opens and held by the player alone (only the render texture
// goes to the renderer; the frames go with the player); playing copies the frame due into the
// render texture, so nothing is decoded or allocated while it plays. The texture goes by name
// (textureName()), so any loader can show it by that address.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Draw2D.h"

class UIVideoPlayer {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  ~UIVideoPlayer();
  // False (and nothing to show) when the index or a frame cannot be read or sizes differ.
  bool Open(const std::string& address);
  void Play();
  void Stop();
  // Moves the clip on by `dt` seconds of real time (the wrapper calls it every frame).
  void Advance(float dt);

  bool isOpen() const { return static_cast<bool>(_target); }
  bool playing() const { return _playing; }
  int frameCount() const { return static_cast<int>(_frames.size()); }
  // The pixels of frame `frame`, RGBA8 rows top to bottom.
  const std::vector<uint8_t>& framePixels(int frame) const { return _frames[static_cast<size_t>(frame)]; }
  int frameShown() const { return _shown; }
  float fps() const { return _fps; }
  int width() const { return _target.width; }
  int height() const { return _target.height; }
  const std::string& textureName() const { return _name; }

 private:
  void Show(int frame);
  std::vector<std::vector<uint8_t>> _frames;
  eng::Image _target;
  std::string _name;
  float _fps = 12;
  bool _loop = true;
  bool _playing = false;
  float _time = 0;
  int _shown = -1;
  static inline int _opened = 0;
};
