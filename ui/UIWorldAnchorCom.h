/*
 * Offers an empty widget of fixed size through a static reference to the latest constructed
 * instance, which its disposal or destruction clears.
 */
#pragma once
// An empty anchor of the world UI layer ("ParkScene"), 400 × 400.
#include "platform/ui/UIShape.h"
#include "platform/ui/UITransition.h"
#include "ui/UIItem.h"

class UIWorldAnchorCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://ParkScene/WorldAnchorCom";
  static UIWorldAnchorCom* CreateInstance() { return CreateItem<UIWorldAnchorCom>("ParkScene", "WorldAnchorCom"); }
  static inline eng::Ref<UIWorldAnchorCom> inst;

  eng::UIShape* gpEmpty = nullptr;
  eng::UITransition* tlIdle = nullptr;

  ~UIWorldAnchorCom() override {
    // An older anchor that goes away late must leave the reference to its successor alone.
    if (inst == this) inst = nullptr;
  }
  void OnConstruct() override {
    inst = this;
    gpEmpty = GetChild<eng::UIShape>("gpEmpty");
    tlIdle = GetTransition("tlIdle");
    // Sets the fixed size in code, whatever size the package item came with.
    AutoSize();
  }
  void Dispose() override {
    if (inst == this) inst = nullptr;
    eng::UIComponent::Dispose();
  }
  void AutoSize() { SetSize(400, 400); }
};
