#pragma once
// Binds the "HUD" package once per run, and creates its items for scene panels.
#include <string>

#include "platform/ui/UIPackage.h"
#include "ui/HUDBinder.h"

class ZellUIPanelBinder {
 public:
  static inline bool hasBinded = false;
  static void BindAll() {
    if (hasBinded) return;
    hasBinded = true;
    HUDBinder::BindAll();
  }
  static eng::UIObject* CreateObject(const std::string& packageName, const std::string& componentName) {
    BindAll();
    return eng::UIPackage::CreateObject(packageName, componentName);
  }
};
