/*
 * Holds the table of stored settings and hands its integer ranges to the settings store during
 * static initialisation. Find and DeclareRanges walk the same table, while the boolean helpers go
 * straight to the store.
 */
#include "core/PrefsDef.h"

#include <climits>

#include "platform/core/Prefs.h"

// The table is built on the first call. The key strings it copies are inline statics from the
// header, so they are ready before `kRangesDeclared` below makes its call.
const std::vector<PrefsKey>& PrefsDef::Catalogue() {
  static const std::vector<PrefsKey> keys = {
      {GAME_TYPE, PrefsKind::INT, true, "1"},
      // Levels repeat after the last one, so any level is real; one below the top leaves room to go on.
      {CUR_LV, PrefsKind::INT, true, "1", 1, INT32_MAX - 1},
      {BUS_USING, PrefsKind::INT, true, "0", 0, INT32_MAX},
      {BUS_BUY_INFO, PrefsKind::INT, true, "1"},
      {COIN_CNT, PrefsKind::INT, true, "0", 0, INT32_MAX},
      {MONEY_ROBOT, PrefsKind::INT, true, "0", 0, INT32_MAX},
      {MONEY_FLYING, PrefsKind::INT, true, "0", 0, INT32_MAX},
      {RIDES_INST, PrefsKind::RECORD, false, ""},
      {TOURIST_DATA, PrefsKind::RECORD, false, ""},
      {COUNTER_OFFLINE, PrefsKind::RECORD, false, ""},
      {DAILY_RESET, PrefsKind::RECORD, false, ""},
      {INSTALLATION_UTC, PrefsKind::TEXT, false, ""},
      {GUIDE_MARK, PrefsKind::TEXT, true, GUIDE_MARK_DEFAULT},
      {"langue_code", PrefsKind::TEXT, false, ""},
      {"sfx_mute", PrefsKind::INT, true, "0", 0, 1},
      {"music_mute", PrefsKind::INT, true, "0", 0, 1},
      {"vibrate", PrefsKind::INT, true, "0", 0, 1},
  };
  return keys;
}

// An INT entry without bounds gets the full 32-bit range, as "game_type" does; "cur_lv" gets 1 to
// INT32_MAX - 1.
void PrefsDef::DeclareRanges() {
  for (const PrefsKey& k : Catalogue())
    if (k.kind == PrefsKind::INT) eng::Prefs::SetIntRange(k.key, k.min, k.max);
}

// The ranges hold from the start, whichever code reads the store first.
static const bool kRangesDeclared = (PrefsDef::DeclareRanges(), true);

// The result points into the static table, so it stays valid after the call.
const PrefsKey* PrefsDef::Find(const std::string& key) {
  for (const PrefsKey& k : Catalogue())
    if (k.key == key) return &k;
  return nullptr;
}

bool PrefsDef::GetBool(const std::string& key, bool fallback) { return eng::Prefs::GetInt(key, fallback ? 1 : 0) == 1; }

void PrefsDef::SetBool(const std::string& key, bool value) { eng::Prefs::SetInt(key, value ? 1 : 0); }
