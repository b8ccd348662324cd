#pragma once
// Measures one park visit for analytics: money earned and spent and how long it lasted, from
// entering the park until leaving it for the bus. A visit that the app's pause or quit cuts off
// is kept under "counter_offline" and continued when the next run starts in the park.
#include <cstdint>

class BusParkCounter {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  // Every change of park money comes here first: positive to the earnings, else to the cost.
  static void OnMoneyChange(int value);
  // Starts a visit now; at start-up (`fromLogin`) the visit stored by the last run is added back.
  static void Join(bool fromLogin);
  static void RestoreOnline();
  // At pause, focus loss and quit: keeps the visit so far while in the park, else drops it.
  static void Save2Offline();
  // Ends the visit: reports "idle_end" and "game_end", drops the stored record.
  static void Leave(int from);

  static int cost() { return _cost; }
  static int earn() { return _earn; }
  static float joinTime() { return _joinTime; }
  // The visit's length so far, in real seconds.
  static float Duration();

  static constexpr float MAX_IDLE_TIME = 3600;

 private:
  static inline int32_t _cost = 0;
  static inline int32_t _earn = 0;
  static inline float _joinTime = 0;
};
