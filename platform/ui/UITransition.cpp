/*
 * Plays tracks of time-sorted keys onto UI objects. Play resets the clock and registers with
 * UIRoot; Advance moves the clock and ApplyAt writes the tracks' values for that time. Reaching
 * the end either wraps into another loop or goes to Finish, while Stop ends it early. UIRoot is
 * handed a raw pointer, so the destructor and both endings take it back out.
 */
#include "platform/ui/UITransition.h"

#include <algorithm>

#include "platform/ui/UIComponent.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIRoot.h"

namespace eng {

UITransition::UITransition(std::string name, UIComponent* owner) : _name(std::move(name)), _owner(owner) {}

UITransition::~UITransition() {
  if (_playing && UIRoot::exists()) UIRoot::inst().StopTransition(this);
}

void UITransition::AddTrack(Track track) {
  std::sort(track.keys.begin(), track.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  // The latest key of the tracks added so far sets the duration; ForgetTarget doesn't shorten it.
  if (!track.keys.empty()) _duration = std::max(_duration, track.keys.back().time);
  _tracks.push_back(std::move(track));
}

void UITransition::ForgetTarget(const UIObject* target) {
  std::erase_if(_tracks, [target](const Track& t) { return t.target == target; });
}

bool UITransition::SetValue(Prop prop, int key, Vec4 value, const UIObject* target) {
  for (Track& t : _tracks) {
    if (t.prop != prop || t.target != target) continue;
    const int n = static_cast<int>(t.keys.size());
    // With 4 keys, −1 becomes 3, while −5 becomes −1 and is rejected.
    const int i = key < 0 ? n + key : key;
    if (i < 0 || i >= n) return false;
    t.keys[static_cast<size_t>(i)].value = value;
    return true;
  }
  return false;
}

void UITransition::Play(std::function<void()> onComplete, int times, float delay) {
  if (_playing) Stop(true, false);
  _onComplete = std::move(onComplete);
  _timesLeft = times;
  _delay = delay;
  _time = 0;
  _playing = true;
  // Applies the first frame at once; with a delay the properties stay as they are until it runs
  // out.
  if (delay <= 0) ApplyAt(0);
  UIRoot::inst().PlayTransition(this);
}

void UITransition::Stop(bool setToComplete, bool processCallback) {
  if (!_playing) return;
  _playing = false;
  if (UIRoot::exists()) UIRoot::inst().StopTransition(this);
  if (setToComplete) ApplyAt(_duration);
  auto done = std::move(_onComplete);
  _onComplete = nullptr;
  if (processCallback && done) done();
}

void UITransition::Advance(float dt) {
  if (!_playing) return;
  dt *= timeScale;
  if (_delay > 0) {
    _delay -= dt;
    if (_delay > 0) return;
    // Time past the delay counts as play time: 0.1 left and a dt of 0.25 start the clock at 0.15.
    dt = -_delay;
    _delay = 0;
  }
  _time += dt;
  if (_time < _duration) {
    ApplyAt(_time);
    return;
  }
  // Zero or less never counts down; 3 wraps twice and the third pass ends in Finish. The fmod
  // keeps the overshoot, so loops don't drift.
  if (_timesLeft <= 0 || --_timesLeft > 0) {  // loop again
    _time = _duration > 0 ? std::fmod(_time, _duration) : 0;
    ApplyAt(_time);
    return;
  }
  Finish();
}

void UITransition::Finish() {
  ApplyAt(_duration);
  _playing = false;
  if (UIRoot::exists()) UIRoot::inst().StopTransition(this);
  // Moved out first, since the callback may call Play again and store a new completion.
  auto done = std::move(_onComplete);
  _onComplete = nullptr;
  if (done) done();
}

static void SetProp(UIObject* t, UITransition::Prop p, const Vec4& v) {
  using P = UITransition::Prop;
  switch (p) {
    case P::X: t->SetPosition(v.x, t->y()); break;
    case P::Y: t->SetPosition(t->x(), v.x); break;
    case P::XY: t->SetPosition(v.x, v.y); break;
    case P::Alpha: t->alpha = v.x; break;
    case P::Scale: t->SetScale(v.x, v.y); break;
    case P::Rotation: t->rotation = v.x; break;
    case P::Visible: t->visible = v.x > 0.5f; break;
    case P::Color: t->SetColor(Color{v.x, v.y, v.z, v.w}); break;
    case P::Fill:
      if (auto* img = dynamic_cast<UIImage*>(t))
        img->SetFillAmount(v.x);
      else if (auto* ld = dynamic_cast<UILoader*>(t))
        ld->SetFillAmount(v.x);
      break;
  }
}

void UITransition::ApplyAt(float t) {
  for (auto& tr : _tracks) {
    if (tr.keys.empty()) continue;
    UIObject* target = tr.target ? tr.target : _owner;
    // Finds a, the key at or before t, and b, the one at or after it. Keys at 0, 1 and 3 with t =
    // 2 give the keys at 1 and 3, so k = 0.5. Before the first key or past the last, both are the
    // same key and its value holds.
    const Key* a = &tr.keys.front();
    const Key* b = a;
    for (size_t i = 0; i < tr.keys.size(); ++i) {
      if (tr.keys[i].time <= t) a = &tr.keys[i];
      if (tr.keys[i].time >= t) {
        b = &tr.keys[i];
        break;
      }
      b = &tr.keys[i];
    }
    Vec4 v = a->value;
    // Visible isn't blended: it keeps the value of a until the next key.
    if (b != a && b->time > a->time && tr.prop != Prop::Visible) {
      const float k = Evaluate(a->ease, (t - a->time) / (b->time - a->time));
      v = a->value + (b->value - a->value) * k;
    }
    SetProp(target, tr.prop, v);
  }
}

}  // namespace eng
