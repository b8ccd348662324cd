#pragma once
// The bus reached the finish with nobody aboard: try the level again.
#include "ui/UIFailFrame.h"
#include "ui/WindowExtend.h"

class FailWindow : public WindowExtend {
 public:
  explicit FailWindow(const WindowArgs& args);
  UIFailFrame* panel() const { return _uiPanel; }

 protected:
  void OnInit() override;

 private:
  void OnNextClick();
  UIFailFrame* _uiPanel = nullptr;
};
