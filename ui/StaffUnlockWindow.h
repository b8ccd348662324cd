#pragma once
// Hire the staff member of a slot: pay its price in park money, or watch a video. Opened by the
// staff unlocker with (price, the slot's record); the park joystick stays locked while it exists.
#include <memory>

#include "park/RidesInst.h"
#include "ui/UIUnlockStaffFrame.h"
#include "ui/WindowExtend.h"

class StaffUnlockWindow : public WindowExtend {
 public:
  explicit StaffUnlockWindow(const WindowArgs& args);
  ~StaffUnlockWindow() override;
  void Dispose() override;
  UIUnlockStaffFrame* panel() const { return _uiPanel; }
  int cost() const { return _cost; }

 protected:
  void OnInit() override;

 private:
  void OnMoneyUnlockStaff();
  void OnVideoUnlockStaff(bool rewarded);
  void Release();

  UIUnlockStaffFrame* _uiPanel = nullptr;
  int _cost = 0;
  std::shared_ptr<RidesInst> _inst;
  bool _released = false;
};
