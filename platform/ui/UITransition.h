#pragma once
// A named, key-framed animation of a component and its children: each track moves one property
// of one target through keys (time, value, ease to the next key). Runs on real time.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Math.h"

namespace eng {

class UIComponent;
class UIObject;

class UITransition {
 public:
  enum class Prop { X, Y, XY, Alpha, Scale, Rotation, Visible, Fill, Color };
  struct Key {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::Linear;
  };
  struct Track {
    UIObject* target = nullptr;  // the owner when null
    Prop prop = Prop::Alpha;
    std::vector<Key> keys;
  };

  UITransition(std::string name, UIComponent* owner);
  ~UITransition();
  const std::string& name() const { return _name; }
  void AddTrack(Track track);
  float duration() const { return _duration; }

  // times <= 0 loops for ever.
  void Play(std::function<void()> onComplete = {}, int times = 1, float delay = 0);
  // Jumps to the end (or leaves the properties where they are) and stops; the completion runs
  // only when asked.
  void Stop(bool setToComplete = true, bool processCallback = false);
  bool playing() const { return _playing; }
  float timeScale = 1;
  float elapsed() const { return _time; }

  // Changes the value of key `key` (negative: counted from the last, −1 is the last) of the first
  // track that moves `prop` of `target` (null: the owner); false when there is no such key. A fly
  // transition set to end where the player's eye should go next, for one.
  bool SetValue(Prop prop, int key, Vec4 value, const UIObject* target = nullptr);

  // Advances by `dt` seconds; called by the UI root for every playing transition.
  void Advance(float dt);
  void ForgetTarget(const UIObject* target);

 private:
  void ApplyAt(float t);
  void Finish();
  std::string _name;
  UIComponent* _owner;
  std::vector<Track> _tracks;
  float _duration = 0;
  float _time = 0;
  float _delay = 0;
  int _timesLeft = 0;
  bool _playing = false;
  std::function<void()> _onComplete;
};

}  // namespace eng
