/*
 * A label that rewrites itself on a static message, and so has to unsubscribe before it goes away.
 */
#pragma once
// The count of visitors inside the park ("Game").
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"
#include "ui/UILabelText.h"

class UITouristNumCom : public UILabelText {
 public:
  static constexpr const char* URL = "ui://Game/TouristNumCom";
  static UITouristNumCom* CreateInstance() { return CreateItem<UITouristNumCom>("Game", "TouristNumCom"); }

  eng::UIImage* imgIcon = nullptr;

  ~UITouristNumCom() override;
  void OnConstruct() override;
  void Dispose() override;
  void UpdateCount();

 private:
  void Release();
  // True from the subscription in OnConstruct until Release removes it.
  bool _listening = false;
};
