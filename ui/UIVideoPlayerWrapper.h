#pragma once
// A video inside a screen: a widget holding a loader that shows the clip's render texture, kept
// the size of its holder (the picture is stretched with it); the clip moves on with the UI's
// real-time clock and is freed with the widget. The stand-in ad plays the game's own clip in one.
#include <memory>
#include <string>

#include "platform/ui/UIComponent.h"
#include "platform/ui/UILoader.h"
#include "ui/UIVideoPlayer.h"

class UIVideoPlayerWrapper : public eng::UIComponent {
 public:
  static constexpr const char* AD_CLIP = "Video/busdrive";

  UIVideoPlayerWrapper();
  ~UIVideoPlayerWrapper() override;
  // Opens and starts the clip at `address`, sized as `holder` (its own size when null); false
  // when the clip cannot be opened (the widget then shows nothing).
  bool Play(const std::string& address, eng::UIObject* holder = nullptr);
  void Stop();
  void Dispose() override;
  UIVideoPlayer& player() { return _player; }
  eng::UILoader* loader() const { return _loader; }

 private:
  UIVideoPlayer _player;
  eng::UILoader* _loader = nullptr;
  int _timer = 0;
};
