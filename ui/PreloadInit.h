#pragma once
// Prepares the loader and the UI at start-up and then drives the deferred-call pipeline every
// frame for the rest of the game (it sits on the object that survives scene changes).
#include "platform/core/Component.h"

class PreloadInit : public eng::Component {
 public:
  static constexpr const char* PRELOAD_PACKAGE = "Preload";

  void Awake() override;
  void Update() override;

 private:
  static void LoadUIPack();
  static void OnPreloadPackLoaded();
};
