#pragma once
// The park's main window: it lives while the park mode is active; its counters and buttons run on
// their own.
#include "ui/UIIdleMainFrame.h"
#include "ui/WindowExtend.h"

class IdleMainWindow : public WindowExtend {
 public:
  // The live window, or null.
  static inline eng::Ref<IdleMainWindow> inst;

  explicit IdleMainWindow(const WindowArgs& args);
  ~IdleMainWindow() override;
  void Dispose() override;
  UIIdleMainFrame* panel() const { return _uiPanel; }

 protected:
  void OnInit() override;

 private:
  UIIdleMainFrame* _uiPanel = nullptr;
};
