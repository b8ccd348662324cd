#pragma once
// The top of the UI: windows and free objects are its children (the last added on top). It
// scales the 720 × 1280 design to the screen, turns finger input into touch events that bubble
// from the top-most touchable object, runs the UI timers, tweens and transitions, and builds the
// frame's draw list, which the renderer's 2D layer draws.
#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/UIComponent.h"

namespace eng {

class UITransition;
class UIWindow;

class UIRoot : public UIComponent, public System {
 public:
  // The root of the running engine; created on first use and attached to the engine.
  static UIRoot& inst();
  static bool exists();
  // Frees the root and everything on it (the engine does this at shutdown).
  static void Destroy();

  float contentScaleFactor() const { return _contentScale; }
  // Fits the design size into a screen of `w` × `h` pixels (matching width or height, whichever
  // keeps the whole design visible), so the root's size is the design size or taller/wider.
  void ApplyContentScale(int screenWidth, int screenHeight);

  void ShowWindow(UIWindow* win);
  void HideWindow(UIWindow* win);
  // Takes the window off the root at once (its hidden hook runs); `dispose` frees it.
  void HideWindowImmediately(UIWindow* win, bool dispose = false);
  UIWindow* GetTopWindow() const;

  // Screen pixels (origin bottom-left, as the input reports them) ↔ global UI units.
  Vec2 ScreenToUI(Vec2 screenPixels) const;
  Vec2 UIToScreen(Vec2 ui) const;
  // Feeds a touch at a global UI position (the input system does this every frame).
  void TouchDown(int touchId, Vec2 uiPos);
  void TouchUp(int touchId, Vec2 uiPos);
  UIObject* touchTarget() const { return _touchTarget; }
  bool touchReadsInput = true;  // false: tests feed touches themselves

  // Per-frame work outside the engine (benchmarks, tests).
  void Update(float unscaledDt, float scaledDt);
  const UIDrawList& BuildDrawList();
  const UIDrawList& drawList() const { return _drawList; }
  // The renderer's 2D layer installs this to draw the list each frame.
  static inline std::function<void(const UIDrawList&)> drawHook;
  // Run when the root is freed, before its objects go (pools of detached objects free theirs).
  static inline std::vector<std::function<void()>> shutdownHooks;

  void PlayTransition(UITransition* t);
  void StopTransition(UITransition* t);
  void DisposeLater(UIObject* obj);
  void FlushDisposed();

  // System
  void BeginFrame() override;
  void AfterLateUpdate() override;
  void Render() override;
  void OnShutdown() override;

 private:
  UIRoot();
  ~UIRoot() override;
  void Bubble(UIObject* from, UIEventList UIObject::*list, Vec2 pos, int touchId);
  float _contentScale = 1;
  UIDrawList _drawList;
  UIObject* _touchTarget = nullptr;
  std::vector<UITransition*> _transitions;
  std::vector<UIObject*> _graveyard;
  std::vector<UIObject*> _updateBuffer;
  static inline UIRoot* _inst = nullptr;
};

}  // namespace eng
