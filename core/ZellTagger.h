#pragma once
#include <string>

#include "platform/core/Component.h"

// Gives its object the tag written in `zellTag` at creation. Subclasses with their own Awake run
// this one first; subclasses with their own Reflect call ZellTagger::Reflect(f) in it.
class ZellTagger : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("zellTag", &ZellTagger::zellTag);
  }
  void Awake() override;

  std::string zellTag;
};
