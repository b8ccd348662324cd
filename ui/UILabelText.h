#pragma once
// The label kind of the UI packages: a component whose text is its "title" child's.
#include <string>

#include "platform/ui/UIComponent.h"

class UILabelText : public eng::UIComponent {
 public:
  std::string text() const override {
    eng::UIObject* t = GetChild("title");
    return t ? t->text() : std::string();
  }
  void SetText(const std::string& s) override {
    if (eng::UIObject* t = GetChild("title")) t->SetText(s);
  }
};
