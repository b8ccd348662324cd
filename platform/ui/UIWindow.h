#pragma once
// A window: a content pane (the skin item), an optional frame (the pane's child "frame"), UI
// sources that must be loaded before the first show, and the hooks the show/hide cycle calls:
//   first show: load sources → OnInit → DoShowAnimation; later shows: DoShowAnimation;
//   a hide request while on the root: DoHideAnimation, which ends in HideImmediately;
//   leaving the root: OnHide.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIComponent.h"

namespace eng {

// Something a window needs loaded (a package) before it is first initialised.
class IUISource {
 public:
  virtual ~IUISource() = default;
  virtual bool loaded() const = 0;
  virtual void Load(std::function<void()> callback) = 0;
  virtual void Cancel() = 0;
};

class UIWindow : public UIComponent {
 public:
  UIWindow();
  ~UIWindow() override;

  UIComponent* contentPane() const { return _contentPane; }
  void SetContentPane(UIComponent* pane);
  UIComponent* frame() const { return _frame; }
  void AddUISource(std::unique_ptr<IUISource> source) { _uiSources.push_back(std::move(source)); }

  void Show();
  void Hide();
  void HideImmediately();
  bool isShowing() const { return parent() != nullptr; }
  bool isTop() const;
  bool inited() const { return _inited; }
  bool bringToFrontOnClick = true;

  // Called by the UI root.
  void BeginShow();
  virtual void OnUpdate() {}

  // Content pane, then the toolkit's disposal.
  void Dispose() override;

 protected:
  friend class UIRoot;
  virtual void OnInit() {}
  virtual void DoShowAnimation() { OnShown(); }
  virtual void OnShown() {}
  virtual void DoHideAnimation() { HideImmediately(); }
  virtual void OnHide() {}

 private:
  void Init();
  void OnSourcesLoaded();
  UIComponent* _contentPane = nullptr;
  UIComponent* _frame = nullptr;
  std::vector<std::unique_ptr<IUISource>> _uiSources;
  bool _inited = false;
  bool _loading = false;
};

}  // namespace eng
