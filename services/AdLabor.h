#pragma once
// Pacing of the advertisements: no interstitial in the first minute after the service is ready,
// none before level 3 (the idle one not before level 4), at least 60 s between two of them, and
// a rewarded video postpones every interstitial by a minute. Times are real seconds since start-up.
#include <string>

class AdLabor {
 public:
  static inline bool hasInit = false;
  static inline bool _gameOpBack = false;
  static inline int _cntVideoShowed = 0;
  static inline int _cntItstShowed = 0;
  static inline int _cntVideoShowedChecking = 0;
  static constexpr int MIN_LEVEL_ITST = 2;
  static inline float _lastVideoClose = 0;
  static inline float _time2UnlockItst = 0;
  static inline int _lastJoinedGame = 0;  // the service's last-joined-game field

  // Wires the local advertising service's callbacks to the operations below.
  static void Install();

  // Called by the service.
  static void OnAdSDKReady();
  static void OnTickerCheck();
  static void OnVideoStateChange(bool available);
  static void GameStartCheck(int value) { _lastJoinedGame = value; }
  static void MayCauseGameBack() { _gameOpBack = true; }
  static void OnAppStartCheck() {}
  static void CheckBack2MainItst() {}

  // The banner's place on screen belongs to the UI above; it sets these when its library loads.
  static inline bool (*hasBannerPlace)() = nullptr;
  static inline void (*showBannerInPlace)() = nullptr;

  // Called by the game.
  static void CheckShowBanner();
  static void ItstJoinGame();
  static bool IsIdleItstAvaiable(float timeOffset);
  static void ShowIdleItst();
  static void CheckReviveVideo();
  static void OnVideoClose();

  static void Reset();

 private:
  static float Now();
  static bool Available(const char* name);
  static void ShowItst(const char* scene);
};
