#pragma once
// A text field whose text carries bracket markup ("[color=#ff0000]red[/color]", "[b]bold[/b]").
// The bracket parser of UIConfig turns it into angle-bracket markup first (so a game may add its
// own tags), then "<br>" breaks lines, "<font color=..>" and "<b>" make coloured and bold runs.
#include "platform/ui/UITextField.h"

namespace eng {

class UIRichTextField : public UITextField {
 public:
  // The text after the bracket parser ran.
  const std::string& markup() const { return _markup; }

 protected:
  void Layout() override;

 private:
  std::string _markup;
};

}  // namespace eng
