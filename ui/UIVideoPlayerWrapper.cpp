/*
 * Plays a clip inside a widget: the player owns the frames and the texture, the loader shows that
 * texture by name, and a timer advances the player.
 */
#include "ui/UIVideoPlayerWrapper.h"

#include "platform/core/Time.h"
#include "platform/ui/UITimers.h"

UIVideoPlayerWrapper::UIVideoPlayerWrapper() {
  touchable = false;
  _loader = new eng::UILoader;
  _loader->touchable = false;
  AddChild(_loader);
}

UIVideoPlayerWrapper::~UIVideoPlayerWrapper() { Stop(); }

void UIVideoPlayerWrapper::Dispose() {
  Stop();
  eng::UIComponent::Dispose();
}

bool UIVideoPlayerWrapper::Play(const std::string& address, eng::UIObject* holder) {
  // Ends the timer of an earlier clip, which would otherwise advance the player a second time in
  // each frame.
  Stop();
  if (!_player.Open(address)) return false;
  if (holder && holder != this) KeepSizeOf(holder);
  _loader->KeepSizeOf(this);
  _loader->SetURL(_player.textureName());
  _player.Play();
  _timer = eng::UITimers::Add(
      0, 0, [this] { _player.Advance(eng::Time::unscaledDeltaTime); }, this);
  return true;
}

void UIVideoPlayerWrapper::Stop() {
  _player.Stop();
  if (_timer) eng::UITimers::Remove(_timer);
  // Zero means no timer, so Dispose and the destructor can both call Stop.
  _timer = 0;
}
