#pragma once
// The bus HUD: level number, route progress, the bus-select button, the revive offer and the
// restart button. The first touch anywhere but on the bus-select button starts the level.
#include "ui/UIGamingFrame.h"
#include "ui/WindowExtend.h"

class GamingWindow : public WindowExtend {
 public:
  static inline GamingWindow* inst = nullptr;

  explicit GamingWindow(const WindowArgs& args);
  ~GamingWindow() override;
  void Dispose() override;
  bool isStart() const { return _isStart; }
  UIGamingFrame* panel() const { return _uiPanel; }

 protected:
  void OnInit() override;

 private:
  void TriggerStart();
  UIGamingFrame* _uiPanel = nullptr;
  bool _isStart = false;
};
