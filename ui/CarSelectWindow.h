#pragma once
// Bus select: browse the five buses (wrapping round both ways), use an owned one, unlock one by
// video.
#include "ui/UICarSelectFrame.h"
#include "ui/WindowExtend.h"

class CarSelectWindow : public WindowExtend {
 public:
  explicit CarSelectWindow(const WindowArgs& args);
  ~CarSelectWindow() override;
  void Dispose() override;
  int idxCur() const { return _idxCur; }
  UICarSelectFrame* panel() const { return _uiPanel; }

 protected:
  void OnInit() override;

 private:
  void ShowBus(int idx);
  void UpdateCurState();
  void OnUsingCar();
  void OnBusChanged() { UpdateCurState(); }
  void RemoveHandler();
  UICarSelectFrame* _uiPanel = nullptr;
  int _idxCur = 0;
  bool _listening = false;
};
