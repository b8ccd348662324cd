/*
 * Looks a name up by the enum's number, so the order of kNames must follow the values in WindowId.
 */
#include "core/WindowId.h"

#include <array>
#include <cstdio>

const char* WindowIdName(WindowId id) {
  static constexpr std::array<const char*, 23> kNames = {
      "FULL_ROOT",        "PRELOAD",     "ASK",         "CONFIRM",       "FLASH_TIP", "WIN_SWEEP",  "LOBBY",
      "GAME_PLAY",        "DIFF_SETTLE", "FAIL",        "PAUSE",         "SETTING",   "MAIN",       "BOXS_RWD",
      "RATE_US",          "FULL_TIPS",   "TOUCH_BLOCK", "MORE_COIN_ASK", "SETTLE",    "BUS_SELECT", "STAFF_UNLOCK",
      "MORE_TOURIST_ASK", "IDLE_MAIN"};
  const int i = static_cast<int>(id);
  // Holds the digits of an unlisted identifier until the next such call on the same thread
  // overwrites them.
  static thread_local char buffer[16];
  if (i >= 0 && i < static_cast<int>(kNames.size())) return kNames[i];
  std::snprintf(buffer, sizeof buffer, "%d", i);
  return buffer;
}
