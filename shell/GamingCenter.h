#pragma once
// The switch between the two play modes. Both modes live in the game scene; switching never
// reloads it. The mode entered last is stored and entered again at the next start.
#include <vector>

#include "core/CamZoomer.h"
#include "core/SingletonMonoBase.h"
#include "platform/core/Object.h"
#include "shell/GameType.h"

class GamingCenter : public SingletonMonoBase<GamingCenter> {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  // The two camera presets, in this order.
  static constexpr int ZOOM_PARK = 0;
  static constexpr int ZOOM_BUS = 1;

  template <class F>
  static void Reflect(F& f) {
    f.Add("_arrZoomer", &GamingCenter::_arrZoomer);
  }

  void Awake() override;

  // Once, when the game scene has loaded: starts the park manager, enters the last mode, starts
  // the guide.
  void EnterGame();
  // `from`: 0 at start-up, 1 after a passed level (the settle screen).
  void JoinIdle(int from);
  // `from`: 0 at start-up or from the fail screen, 1 from the park's bus stop, 2 from the
  // join-bus question in the park.
  void JoinBus(int from);

  // The modes the switch starts and stops sit above it: bus mode and the park set these hooks
  // when their libraries load. The switch calls them where it would call the modes.
  struct BusHooks {
    void (*start)();  // builds the level and the bus, shows the driving screen
    void (*stop)();   // the bus and the level go
  };
  struct ParkHooks {
    void (*init)();            // once, when the game is entered
    bool (*hasVisitors)();     // anyone stored in the park
    void (*enter)(int from);   // the park opens its screens and the avatar
    void (*joined)(int from);  // after the camera: the visit is counted and reported
    void (*leave)(int from);   // before the bus: the visit ends
    void (*exit)();            // the park closes its screens
    void (*initGuide)();       // the tutorial, once the first mode is entered
  };
  static inline BusHooks busHooks{};
  static inline ParkHooks parkHooks{};

  static GameType typeGame() { return _typeGame; }
  static bool isIdleMode() { return _typeGame == GameType::IDLE; }

  // Camera presets placed in the scene: element 0 the park view, element 1 the bus view.
  std::vector<eng::Ref<CamZoomer>> _arrZoomer;

 private:
  static void StoreGameType(GameType type);
  void ZoomCamera(int preset);

  static inline GameType _typeGame = GameType::BUS;
};
