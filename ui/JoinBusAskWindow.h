#pragma once
// The park has run empty: drive the bus for more visitors, or close and let the guide point the
// way to the bus stop. The park joystick stays locked while it exists.
#include "ui/UIJoinBusAskFrame.h"
#include "ui/WindowExtend.h"

class JoinBusAskWindow : public WindowExtend {
 public:
  explicit JoinBusAskWindow(const WindowArgs& args);
  ~JoinBusAskWindow() override;
  void Dispose() override;
  UIJoinBusAskFrame* panel() const { return _uiPanel; }

 protected:
  void OnInit() override;

 private:
  void OnCloseClick();
  void OnJoinBus();
  void Release();
  UIJoinBusAskFrame* _uiPanel = nullptr;
  bool _released = false;
};
