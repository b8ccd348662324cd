#pragma once
// The bus HUD: level number, route progress, the bus-select button, the revive offer and the
// restart button, the like counter and the auto-pilot's remaining time. The first touch anywhere
// but on the bus-select button starts the level. Each like won or lost sends an icon from the
// bus to the like counter.
#include "platform/core/GameObject.h"
#include "ui/UIGamingFrame.h"
#include "ui/WindowExtend.h"

class GamingWindow : public WindowExtend {
 public:
  static inline eng::Ref<GamingWindow> inst;

  explicit GamingWindow(const WindowArgs& args);
  ~GamingWindow() override;
  void Dispose() override;
  bool isStart() const { return _isStart; }
  // The whole seconds the auto-pilot tag shows; 0 while it is hidden.
  int autopilotShown() const { return _autopilotSecs; }
  UIGamingFrame* panel() const { return _uiPanel; }

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void TriggerStart();
  void OnLikeChange(int delta);
  void ShowAutopilot();
  void Sparkle();
  void Release();
  UIGamingFrame* _uiPanel = nullptr;
  bool _isStart = false;
  bool _listening = false;
  int _autopilotSecs = 0;
  const eng::GameObject* _sparkFx = nullptr;
  static constexpr const char* SPARK_FX = "Prefabs/ZellSettleEft";
  static constexpr float SPARK_SEC = 1.2f;
  static constexpr eng::Color SPARK_COLOR{0.45f, 0.88f, 1.0f, 1};
};
