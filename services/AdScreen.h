#pragma once
// The full-screen ad of the local advertising service: a countdown and a close button on top of
// every window. A rewarded ad pays out only when its countdown has run to the end; closing it
// earlier grants nothing. An interstitial closes itself when its countdown ends.
#include <functional>
#include <string>

#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"

class AdScreen : public eng::UIComponent {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  static inline float REWARDED_SEC = 5.0f;
  static inline float INTERSTITIAL_SEC = 3.0f;
  static inline AdScreen* showing = nullptr;
  // Puts something moving into the creative's area of a new ad (global UI units); the screens
  // layer sets it to play the game's clip. Without it the area stays a plain card.
  static inline std::function<void(eng::UIComponent* screen, eng::Rect area)> showCreative;

  // Makes this screen the advertising service's presenter.
  static void Install();
  static void Present(const std::string& name, bool rewarded, std::function<void(bool watched)> done);
  // What the player reads as the ad's title: what the video is for, never the placement's id.
  static std::string TitleOf(const std::string& placement, bool rewarded);

  eng::UIButton* btnClose() const { return _btnClose; }
  float left() const { return _left; }
  bool rewarded() const { return _rewarded; }

  ~AdScreen() override;
  void Dispose() override;

 private:
  AdScreen(const std::string& name, bool rewarded, std::function<void(bool)> done);
  void Build(const std::string& name);
  void Tick(float dt);
  void Finish(bool watched);
  bool _rewarded = false;
  float _left = 0;
  std::function<void(bool)> _done;
  eng::UITextField* _lblCount = nullptr;
  eng::UIButton* _btnClose = nullptr;
  int _ticker = 0;
};
