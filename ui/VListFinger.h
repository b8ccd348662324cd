#pragma once
// Swipe scrolling with inertia for a vertical list: the list's first child is its content, taller
// than the list; a finger that goes down on the list drags the content up and down, and when it
// lifts the content glides on at the finger's last speed, slowing down, and stops at either end.
// The finger is read from the input every frame while it is down.
#include "platform/core/Math.h"
#include "platform/ui/UIComponent.h"

class VListFinger {
 public:
  static constexpr float FRICTION = 5;     // the glide's speed falls by e every 1/FRICTION s
  static constexpr float STOP_SPEED = 10;  // UI units per second below which it stops

  ~VListFinger();
  void InitGesture(eng::UIComponent* list);
  void Enable(bool enable);
  bool enabled() const { return _enabled; }

  // The gesture by hand, in global UI units (the frame's work calls these from the input).
  void OnDown(eng::Vec2 pos);
  void OnMove(eng::Vec2 pos, float dt);
  void OnUp();
  // The glide after the finger lifted.
  void Step(float dt);

  bool dragging() const { return _dragging; }
  float speed() const { return _speed; }
  // The content's y: 0 at the top, down to (list height − content height) at the bottom.
  float scrollY() const;

 private:
  void OnFrame();
  void MoveBy(float dy);
  eng::Ref<eng::UIComponent> _list;  // tests false once the list is disposed
  eng::UIObject* content() const;
  int _timer = 0;
  int _touchHandler = 0;
  bool _enabled = true;
  bool _dragging = false;
  float _lastY = 0;
  float _speed = 0;
};
