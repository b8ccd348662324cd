#pragma once

// The play modes; the current one is GamingCenter's and is stored as "game_type".
enum class GameType : int {
  NONE = 0,
  BUS = 1,
  IDLE = 2,
  MAX = 3,
};
