#pragma once
// The game's window identifiers (gaps are identifiers without a window; they are never
// registered). Screens are opened and closed only through WindowManager::Open / Close.
enum class WindowId : int {
  FULL_ROOT = 0,
  PRELOAD = 1,
  ASK = 2,
  CONFIRM = 3,
  FLASH_TIP = 4,
  WIN_SWEEP = 5,
  LOBBY = 6,
  GAME_PLAY = 7,
  DIFF_SETTLE = 8,
  FAIL = 9,
  PAUSE = 10,
  SETTING = 11,
  MAIN = 12,
  BOXS_RWD = 13,
  RATE_US = 14,
  FULL_TIPS = 15,
  TOUCH_BLOCK = 16,
  MORE_COIN_ASK = 17,
  SETTLE = 18,
  BUS_SELECT = 19,
  STAFF_UNLOCK = 20,
  MORE_TOURIST_ASK = 21,
  IDLE_MAIN = 22,
};

// "BUS_SELECT" for WindowId::BUS_SELECT; the number for a value outside the list.
const char* WindowIdName(WindowId id);
