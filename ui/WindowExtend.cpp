/*
 * Runs a window's life from construction to disposal. The constructor looks up the registry entry
 * and names the package to load, OnInit builds the skin, layout and modal layer, and the show and
 * hide animations pair tweens with a timer that ends the phase. DoShowAnimation fires onOpened
 * before anything moves, and OnHide fires onClosed after tearing down the modal layer and tweens.
 * The window manager's bookkeeping hangs on both events, so neither may be skipped.
 */
#include "ui/WindowExtend.h"

#include <random>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITimers.h"
#include "ui/WindowManager.h"
#include "ui/WindowResource.h"

using namespace eng;

const char* FitScreenName(FitScreen v) {
  switch (v) {
    case FitScreen::None: return "None";
    case FitScreen::Center: return "Center";
    case FitScreen::FullScreen: return "FullScreen";
  }
  return "?";
}

const char* FadeInTypeName(FadeInType v) {
  // The value is the index, so the order must match the enum: 3 gives DownIn, and a value outside
  // 0 to 5 gives "?".
  static const char* names[] = {"None", "ScaleIn", "UpIn", "DownIn", "LeftIn", "RightIn"};
  const int i = static_cast<int>(v);
  return i >= 0 && i < 6 ? names[i] : "?";
}

const char* FadeOutTypeName(FadeOutType v) {
  static const char* names[] = {"None", "ScaleOut", "UpOut", "DownOut", "LeftOut", "RightOut", "AlphaOut"};
  const int i = static_cast<int>(v);
  return i >= 0 && i < 7 ? names[i] : "?";
}

namespace {
// Instance keys only need to be unique; they come from their own generator so that opening a
// window never moves the game's seeded random stream.
std::string NewUuid() {
  // The seed is fixed, so each run yields the same sequence; keys tell windows apart within a run,
  // not across runs.
  static std::mt19937_64 gen{0x5eedu};
  static const char* hex = "0123456789abcdef";
  std::string s(32, '0');
  uint64_t a = gen(), b = gen();
  for (int i = 0; i < 16; ++i) {
    // Each 64-bit draw fills 16 digits, lowest four bits first: if a ends in 0x3a, s starts with
    // "a3".
    s[i] = hex[(a >> (i * 4)) & 15];
    s[16 + i] = hex[(b >> (i * 4)) & 15];
  }
  return s;
}
}  // namespace

// Derived classes pass their own type because typeid(*this) in this constructor would still name
// the base. An unregistered type leaves windowInfo null.
WindowExtend::WindowExtend(std::type_index type) : uuid(NewUuid()), windowInfo(WindowManager::GetWindowInfo(type)) {
  bringToFrontOnClick = false;
  AddUISource(std::make_unique<WindowResource>(windowInfo ? windowInfo->packageName : std::string()));
}

WindowExtend::~WindowExtend() = default;

void WindowExtend::OnInit() {
  UIWindow::OnInit();
  UIComponent* pane = nullptr;
  if (windowInfo && windowInfo->skinType.CreateInstance) pane = windowInfo->skinType.CreateInstance();
  SetContentPane(pane);
  UIRoot& root = UIRoot::inst();
  switch (fitType) {
    case FitScreen::FullScreen:
      SetPosition(0, 0);
      KeepSizeOf(&root);
      if (contentPane()) contentPane()->KeepSizeOf(&root);
      break;
    case FitScreen::Center: KeepCentredOn(&root); break;
    default: Log::Warning("@WindowExtend unhandle fitType {}", FitScreenName(fitType)); break;
  }
  if (useModal && !modalLayer) CreateModalLayer();
  if (frame()) {
    if (UIObject* btn = frame()->GetChild("btnClose"))
      btn->onClick.Add([this](UIEventContext& c) { OnCloseBtnClick(c); });
  }
}

void WindowExtend::CreateModalLayer() {
  UIRoot& root = UIRoot::inst();
  modalLayer = new UIShape;
  modalLayer->name = "ModalLayer";
  modalLayer->SetSize(root.width(), root.height());
  modalLayer->DrawRect(0, Color{0, 0, 0, 0}, Color{0, 0, 0, modalAlpha});
  modalLayer->KeepSizeOf(&root);
  PlaceModalLayer();
  _modalSizeHandler = modalLayer->onSizeChanged.Add([this](UIEventContext&) { PlaceModalLayer(); });
  onSizeChanged.Add([this](UIEventContext&) { PlaceModalLayer(); });
  // Index 0 puts the layer behind the window's other children.
  AddChildAt(modalLayer, 0);
}

// The layer is a child of the window, so its offset is relative: a 600 by 400 window centred in a
// 1000 by 800 root puts it at (-200, -200), over the whole root.
void WindowExtend::PlaceModalLayer() {
  if (!modalLayer || !UIRoot::exists()) return;
  UIRoot& root = UIRoot::inst();
  modalLayer->SetPosition((width() - root.width()) / 2, (height() - root.height()) / 2);
}

void WindowExtend::OnShown() {
  UIWindow::OnShown();
  // Modal clicks are taken only once OnShown has run. The zero check stops a second handler on the
  // same layer, and ReleaseModalLayer resets the id for the next one.
  if (modalLayer && !_modalClickHandler)
    _modalClickHandler = modalLayer->onClick.Add([this](UIEventContext& c) { OnModalLayerClick(c); });
}

void WindowExtend::OnModalLayerClick(UIEventContext&) {
  if (closeWhenClickModal) WindowManager::Close(uuid, onlyHideWhenClose);
}

void WindowExtend::OnUpdate() {
  if (closeWhenEscape && Input::backPressed() && isTopWindow() && isShowing())
    WindowManager::Close(uuid, onlyHideWhenClose);
}

void WindowExtend::DoShowAnimation() {
  {
    UIEventContext c;
    onOpened.Call(c);
  }
  if (calleeWindowOpen) calleeWindowOpen();
  if (playAudio && !openAudio.empty() && playSound) playSound(openAudio);
  if (fadeInType == FadeInType::None) {
    OnShown();
    return;
  }
  UIComponent* pane = contentPane();
  alpha = 0;
  _alphaTweener = UITween::Fade(this, 1, fadeOutDuration);
  _alphaTweener->SetEase(Ease::OutQuart);
  if (pane) pane->touchable = false;
  UITimers::Remove(_fadeInTimer);
  _fadeInTimer = UITimers::CallLater(
      fadeOutDuration, [this] { FadeInComplete(); }, this);
  if (!pane) return;
  // The slides start one root size away: in a 1000 by 800 root, UpIn begins at (0, -800) and moves
  // to (0, 0).
  const Vec2 r = UIRoot::inst().size();
  Vec2 from{0}, to{0};
  switch (fadeInType) {
    case FadeInType::ScaleIn:
      pane->SetPivot(0.5f, 0.5f);
      pane->SetScale(0, 0);
      _fadeInTweener = UITween::Scale(pane, {1, 1}, fadeInDuration);
      _fadeInTweener->SetEase(fadeInEase);
      return;
    case FadeInType::UpIn: from = {0, -r.y}; break;
    case FadeInType::DownIn: from = {0, r.y}; break;
    case FadeInType::LeftIn: from = {-r.x, 0}; break;
    case FadeInType::RightIn: from = {r.x, 0}; break;
    default:
      Log::Warning("@WindowExtend->DoShowAnimation un handele FadeInType:{}", FadeInTypeName(fadeInType));
      return;
  }
  pane->SetXY(from);
  _fadeInTweener = UITween::Move(pane, to, fadeInDuration);
  _fadeInTweener->SetEase(fadeInEase);
}

void WindowExtend::FadeInComplete() {
  UITimers::Remove(_fadeInTimer);
  _fadeInTimer = 0;
  if (contentPane()) contentPane()->touchable = true;
  OnShown();
}

void WindowExtend::DoHideAnimation() {
  if (fadeOutType == FadeOutType::None) {
    HideImmediately();
    return;
  }
  UIComponent* pane = contentPane();
  _alphaTweener = UITween::Fade(this, 0, fadeOutDuration);
  _alphaTweener->SetEase(Ease::InQuart);
  if (pane) pane->touchable = false;
  UITimers::Remove(_fadeOutTimer);
  // The timer, not a tween, ends the hide, so it completes even with no pane or an unhandled type.
  _fadeOutTimer = UITimers::CallLater(
      fadeOutDuration, [this] { FadeOutComplete(); }, this);
  if (!pane) return;
  const Vec2 r = UIRoot::inst().size();
  Vec2 to{0};
  switch (fadeOutType) {
    case FadeOutType::ScaleOut:
      pane->SetPivot(0.5f, 0.5f);
      _fadeOutTweener = UITween::Scale(pane, {0, 0}, fadeOutDuration);
      _fadeOutTweener->SetEase(fadeOutEase);
      return;
    case FadeOutType::AlphaOut:
      _fadeOutTweener = UITween::Fade(pane, 0, fadeOutDuration);
      _fadeOutTweener->SetEase(fadeOutEase);
      return;
    case FadeOutType::UpOut: to = {0, -r.y}; break;
    case FadeOutType::DownOut: to = {0, r.y}; break;
    case FadeOutType::LeftOut: to = {-r.x, 0}; break;
    case FadeOutType::RightOut: to = {r.x, 0}; break;
    default:
      Log::Warning("@WindowExtend->DoHideAnimation un handele fadeOutType:{}", FadeOutTypeName(fadeOutType));
      return;
  }
  _fadeOutTweener = UITween::Move(pane, to, fadeOutDuration);
  _fadeOutTweener->SetEase(fadeOutEase);
}

void WindowExtend::FadeOutComplete() {
  UITimers::Remove(_fadeOutTimer);
  _fadeOutTimer = 0;
  // Undone here because a kept window may next be shown with no fade-in to restore it.
  if (contentPane()) contentPane()->touchable = true;
  HideImmediately();
}

void WindowExtend::OnHide() {
  UIWindow::OnHide();
  if (playAudio && !closeAudio.empty() && playSound) playSound(closeAudio);
  // Open creates a new instance each time for a multi-open window, so it would never re-show one
  // left hidden; the flag is dropped and the window goes.
  if (onlyHideWhenClose && windowInfo && windowInfo->multiOpen) {
    Log::Error("@WindowExtend multi open window must be dispose when close!");
    onlyHideWhenClose = false;
  }
  ReleaseModalLayer();
  ReleaseAnimations();
  {
    UIEventContext c;
    onClosed.Call(c);
  }
  if (calleeWindowClose) calleeWindowClose();
  // Comes last because the window may be disposed by this call, and the onClosed handlers above
  // still need it alive.
  if (!onlyHideWhenClose) UIRoot::inst().HideWindowImmediately(this, true);
}

void WindowExtend::ReleaseModalLayer() {
  if (!useModal || !modalLayer) return;
  modalLayer->onSizeChanged.Remove(_modalSizeHandler);
  modalLayer->onClick.Remove(_modalClickHandler);
  _modalSizeHandler = _modalClickHandler = 0;
  modalLayer->Dispose();
  modalLayer = nullptr;
}

void WindowExtend::ReleaseAnimations() {
  UITimers::Remove(_standFadeTimer);
  _standFadeTimer = 0;
  if (_fadeInTweener) _fadeInTweener->Kill();
  if (_fadeOutTweener) _fadeOutTweener->Kill();
  if (_alphaTweener) _alphaTweener->Kill();
  _fadeInTweener = _fadeOutTweener = _alphaTweener = nullptr;
}

void WindowExtend::ReShow(const WindowArgs&) {
  // OnHide releases the layer even when the window is only hidden, so it is rebuilt here; before
  // initialisation that is left to OnInit.
  if (useModal && !modalLayer && inited()) CreateModalLayer();
  Show();
}

void WindowExtend::Close() {
  onlyHideWhenClose = false;
  WindowManager::Close(uuid, false);
}

void WindowExtend::Close(bool onlyHide) {
  onlyHideWhenClose = onlyHide;
  WindowManager::Close(uuid, onlyHide);
}

// Both durations are static, so this changes them for other windows too, not just this one.
void WindowExtend::UseStandScaleFadeAnm() {
  fadeInType = FadeInType::ScaleIn;
  fadeInEase = Ease::OutBack;
  fadeOutType = FadeOutType::ScaleOut;
  fadeOutEase = Ease::InBack;
  fadeInDuration = 0.46f;
  fadeOutDuration = 0.36f;
}

void WindowExtend::StandScaleFadeIn() {
  UIComponent* pane = contentPane();
  if (!pane) return;
  pane->SetPivot(0.5f, 0.5f);
  // Grows from the pane's current scale, as nothing here sets it to zero; the fade ends about
  // halfway, at 0.17 of 0.33 seconds.
  UITween::Scale(pane, {1, 1}, 0.33f)->SetEase(Ease::OutBack);
  pane->alpha = 0;
  UITween::Fade(pane, 1, 0.17f)->SetEase(Ease::Linear);
}

void WindowExtend::StandScaleFadeOut() {
  UIComponent* pane = contentPane();
  if (!pane) return;
  pane->SetPivot(0.5f, 0.5f);
  UITween::Scale(pane, {0, 0}, 0.33f)->SetEase(Ease::InBack);
  UITimers::Remove(_standFadeTimer);
  // Waits 0.4 seconds so that the 0.33 second shrink is over; the base OnStandFadeOut does
  // nothing, so hiding or closing is up to an override.
  _standFadeTimer = UITimers::CallLater(
      0.4f, [this] { OnStandFadeOut(""); }, this);
}

void WindowExtend::Dispose() {
  if (isDisposed()) return;
  // The timer callbacks capture this, so they must go before the object does.
  UITimers::Remove(_fadeInTimer);
  UITimers::Remove(_fadeOutTimer);
  onOpened.Clear();
  onClosed.Clear();
  WindowManager::ForgetInstance(this);
  UIWindow::Dispose();
}
