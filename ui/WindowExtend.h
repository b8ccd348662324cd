#pragma once
// Base of every window of the game: fit-to-screen layout, an optional full-screen modal layer,
// show and hide animations with shared durations, and the hooks the window manager relies on
// (onOpened when the show animation starts, onClosed when the window has left the UI root).
#include <string>

#include "platform/anim/Ease.h"
#include "platform/ui/UIShape.h"
#include "platform/ui/UITween.h"
#include "platform/ui/UIWindow.h"
#include "ui/WindowInfo.h"

enum class FitScreen { None = 0, Center = 1, FullScreen = 2 };
enum class FadeInType { None = 0, ScaleIn = 1, UpIn = 2, DownIn = 3, LeftIn = 4, RightIn = 5 };
enum class FadeOutType { None = 0, ScaleOut = 1, UpOut = 2, DownOut = 3, LeftOut = 4, RightOut = 5, AlphaOut = 6 };

const char* FitScreenName(FitScreen v);
const char* FadeInTypeName(FadeInType v);
const char* FadeOutTypeName(FadeOutType v);

class WindowExtend : public eng::UIWindow {
 public:
  // `type` is the concrete class: its registry entry names the package to load first.
  explicit WindowExtend(std::type_index type);
  ~WindowExtend() override;

  bool useModal = false;
  float modalAlpha = 0.4f;
  bool closeWhenClickModal = false;
  FitScreen fitType = FitScreen::Center;
  FadeInType fadeInType = FadeInType::None;
  eng::Ease fadeInEase = eng::Ease::OutBack;
  FadeOutType fadeOutType = FadeOutType::None;
  eng::Ease fadeOutEase = eng::Ease::InBack;
  bool fadeModalLayer = true;  // kept for authored windows; the modal layer does not fade
  bool playAudio = false;
  bool onlyHideWhenClose = false;
  bool closeWhenEscape = false;
  std::string uuid;
  const WindowInfo* windowInfo = nullptr;
  eng::UIEventList onOpened{"onOpened"};
  eng::UIEventList onClosed{"onClosed"};
  eng::UIShape* modalLayer = nullptr;

  static inline float fadeInDuration = 0.5f;
  static inline float fadeOutDuration = 0.3f;
  static inline std::string openAudio;  // sound resource paths; empty = silent
  static inline std::string closeAudio;
  static inline std::function<void()> calleeWindowOpen;
  static inline std::function<void()> calleeWindowClose;
  // Plays a sound effect by resource path (installed by the sound service).
  static inline std::function<void(const std::string&)> playSound;

  WindowId windowId() const { return windowInfo ? windowInfo->windowId : WindowId::FULL_ROOT; }
  bool isTopWindow() const { return isTop(); }

  virtual void ReShow(const WindowArgs& values);
  virtual void OnModalLayerClick(eng::UIEventContext& context);
  virtual void Close();
  void Close(bool onlyHide);
  virtual void OnStandFadeOut(const std::string& param) {}
  virtual void OnCloseBtnClick(eng::UIEventContext& context) { Close(); }

  void UseStandScaleFadeAnm();
  void StandScaleFadeIn();
  void StandScaleFadeOut();

  void Dispose() override;
  void OnUpdate() override;

 protected:
  void OnInit() override;
  void DoShowAnimation() override;
  void OnShown() override;
  void DoHideAnimation() override;
  void OnHide() override;

 private:
  void CreateModalLayer();
  void PlaceModalLayer();
  void ReleaseModalLayer();
  void ReleaseAnimations();
  void FadeInComplete();
  void FadeOutComplete();
  eng::UITweenHandle _fadeInTweener, _fadeOutTweener, _alphaTweener;
  int _fadeInTimer = 0, _fadeOutTimer = 0, _standFadeTimer = 0;
  int _modalSizeHandler = 0, _modalClickHandler = 0;
};
