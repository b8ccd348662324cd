#pragma once
// The catalogue of stored settings: every key the game keeps, its kind and its value when absent.
// A boolean setting is the integer 1 (true) or 0 (false) and reads as true exactly when it is 1.
#include <cstdint>
#include <string>
#include <vector>

enum class PrefsKind {
  INT,     // 32-bit signed integer
  TEXT,    // text
  RECORD,  // JSON record (PrefsJsonUtil); absent means none
};

struct PrefsKey {
  std::string key;
  PrefsKind kind;
  bool hasDefault;
  std::string defaultValue;  // as text: "1" for the integer 1; empty when there is none
  // The integers the key may hold (INT keys); a stored value outside is damaged.
  int64_t min = INT32_MIN;
  int64_t max = INT32_MAX;
};

struct PrefsDef {
  static inline const std::string GAME_TYPE = "game_type";
  static inline const std::string CUR_LV = "cur_lv";
  static inline const std::string BUS_USING = "bus_using";
  static inline const std::string BUS_BUY_INFO = "bus_buy_info";
  static inline const std::string COIN_CNT = "coin_cnt";
  static inline const std::string MONEY_ROBOT = "money_robot";
  static inline const std::string MONEY_FLYING = "money_flying";  // collected, still flying to the player
  static inline const std::string RIDES_INST = "rides_inst";
  static inline const std::string TOURIST_DATA = "tourist_data";
  static inline const std::string COUNTER_OFFLINE = "counter_offline";
  static inline const std::string DAILY_RESET = "daily_reset";
  static inline const std::string INSTALLATION_UTC = "installation_utc";
  static inline const std::string GUIDE_MARK = "guide_mark";

  static constexpr int GAME_TYPE_DEFAULT = 1;
  static constexpr int CUR_LV_DEFAULT = 1;
  static constexpr int BUS_USING_DEFAULT = 0;
  static constexpr int BUS_BUY_INFO_DEFAULT = 1;  // bus 0 owned from the start
  static constexpr int COIN_CNT_DEFAULT = 0;
  static constexpr int MONEY_ROBOT_DEFAULT = 0;
  static inline const std::string GUIDE_MARK_DEFAULT = "1";

  // Every stored key, including those whose owners name them ("langue_code", "sfx_mute", ...).
  static const std::vector<PrefsKey>& Catalogue();
  // The catalogue entry of `key`, or null for a key the game does not keep.
  static const PrefsKey* Find(const std::string& key);
  // Tells the store the range of every integer key (done once at start-up, before any read).
  static void DeclareRanges();
  // A boolean setting: true exactly when the stored integer is 1.
  static bool GetBool(const std::string& key, bool fallback = false);
  static void SetBool(const std::string& key, bool value);
};
