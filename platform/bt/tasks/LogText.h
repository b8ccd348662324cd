#pragma once
#include <string>

#include "platform/bt/Action.h"

namespace eng::bt {

// Writes `text` to the log (information level) with the object's name; Success. For reading a
// tree's path while authoring it: every run writes a line.
class LogText : public Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("text", &LogText::text);
  }
  std::string text;
  Status OnUpdate() override;
};

}  // namespace eng::bt
