/*
 * Takes a window through loading, initialising, showing and hiding. Sources load one after
 * another: Init starts the first that isn't loaded, and its callback enters OnSourcesLoaded, which
 * scans again until none is left. Only then does OnInit run, once.
 */
#include "platform/ui/UIWindow.h"

#include "platform/ui/UIRoot.h"

namespace eng {

UIWindow::UIWindow() {
  opaque = false;
  onTouchBegin.Add([this](UIEventContext&) {
    if (bringToFrontOnClick && isShowing() && parent()) parent()->SetChildIndex(this, parent()->numChildren());
  });
}

UIWindow::~UIWindow() = default;

void UIWindow::SetContentPane(UIComponent* pane) {
  if (pane == _contentPane) return;
  if (_contentPane) RemoveChild(_contentPane, true);
  _contentPane = pane;
  _frame = nullptr;
  if (!pane) return;
  AddChild(pane);
  SetSize(pane->width(), pane->height());
  _frame = pane->GetChild<UIComponent>("frame");
}

void UIWindow::Show() { UIRoot::inst().ShowWindow(this); }
void UIWindow::Hide() {
  if (isShowing()) DoHideAnimation();
}
void UIWindow::HideImmediately() { UIRoot::inst().HideWindowImmediately(this, false); }

bool UIWindow::isTop() const { return UIRoot::exists() && UIRoot::inst().GetTopWindow() == this; }

void UIWindow::BeginShow() {
  if (!_inited) {
    Init();
    return;
  }
  DoShowAnimation();
}

void UIWindow::Init() {
  if (_loading) return;
  for (auto& src : _uiSources) {
    if (src->loaded()) continue;
    // Set before Load, which may call back at once and clear it again.
    _loading = true;
    src->Load([this] { OnSourcesLoaded(); });
    return;
  }
  OnSourcesLoaded();
}

void UIWindow::OnSourcesLoaded() {
  for (auto& src : _uiSources)
    if (!src->loaded()) {
      _loading = true;
      src->Load([this] { OnSourcesLoaded(); });
      return;
    }
  _loading = false;
  if (_inited || isDisposed()) return;
  _inited = true;
  OnInit();
  // The window may have been hidden while loading; its next BeginShow then plays the animation.
  if (isShowing()) DoShowAnimation();
}

void UIWindow::Dispose() {
  if (isDisposed()) return;
  // The load callbacks capture this window, so they are cancelled before it is torn down.
  for (auto& src : _uiSources) src->Cancel();
  UIComponent::Dispose();
}

}  // namespace eng
