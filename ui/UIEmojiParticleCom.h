#pragma once
// A like or unlike icon that pops up over a point of the world and flies off to a point of the
// screen ("Game" item "EmojiParticleCom"): page 0 of "ctrlState" is the like ("+1"), every other
// page an unlike. The bus HUD sends one from the bus to its like counter for each passenger who
// boards or is thrown out. Its tilt, unlike page and flight speed come from its own random
// stream, so the game's seeded draws stay as they are.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UITransition.h"
#include "ui/UIItem.h"

class UIEmojiParticleCom : public eng::UIComponent {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  static constexpr const char* URL = "ui://Game/EmojiParticleCom";
  static UIEmojiParticleCom* CreateInstance() { return CreateItem<UIEmojiParticleCom>("Game", "EmojiParticleCom"); }
  static constexpr float MAX_TILT = 30;  // degrees either way

  eng::UIController* ctrlState = nullptr;
  eng::UIComponent* icon = nullptr;
  eng::UITransition* tlFadeIn = nullptr;
  eng::UITransition* tlFly2End = nullptr;

  void OnConstruct() override;
  // A new icon on the UI root at the world point's screen position, flying to the top-left
  // corner; null when the item cannot be made.
  static UIEmojiParticleCom* Play(const eng::Vec3& worldPos, bool unlike);
  // The same, flying to `endGlobal` (global UI units); it goes away when it gets there.
  static UIEmojiParticleCom* Play(const eng::Vec3& worldPos, bool unlike, eng::Vec2 endGlobal);
  bool flying() const { return _flying; }
  // Live icons, for tests and the HUD.
  static int liveCount() { return _live; }

  ~UIEmojiParticleCom() override;

 private:
  void Launch(eng::Vec2 at, bool unlike, eng::Vec2 end);
  void ShowPage(int page);
  static float Draw01();
  static inline uint32_t _seed = 0x2545F491u;
  static inline int _live = 0;
  bool _flying = false;
};
