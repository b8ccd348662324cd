#include "park/BusParkCounter.h"

#include <algorithm>

#include "park/BusParkCounterOfflineData.h"
#include "park/RecordJson.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"

namespace {
const char* const COUNTER_OFFLINE = "counter_offline";

float RealNow() { return float(eng::Time::realtimeSinceStartup); }

// PENDING: GamingCenter::isIdleMode once shell/ has it; "game_type" is stored at every switch.
bool InParkMode() { return eng::Prefs::GetInt("game_type", 1) == 2; }

// PENDING: BusGameManager::gameLv once bus/ has it.
int GameLevel() { return int(eng::Prefs::GetInt("cur_lv", 1)); }

// PENDING: AnalysticsUtil::CollectIdleEnd and CollectMixGameEnd once services/ has them.
void ReportVisitEnd(int cost, int earn, float duration, int from) {
  const int stage = GameLevel() - 1;
  eng::Analytics::Service().SendEvent(
      "idle_end", {{"cost", cost}, {"game_stage", stage}, {"earn", earn},
                   {"idle_time", std::min(duration, BusParkCounter::MAX_IDLE_TIME)}, {"join_from", from}});
  eng::Analytics::Service().SendEvent(
      "game_end", {{"game_stage", stage}, {"game_time", std::min(duration, BusParkCounter::MAX_IDLE_TIME)},
                   {"fail", 0}, {"net_state", int64_t(0)}, {"game_name", 2}});
}
}  // namespace

void BusParkCounter::OnMoneyChange(int value) {
  if (value > 0) _earn += value;
  else _cost += value;
}

void BusParkCounter::Join(bool fromLogin) {
  _cost = 0;
  _earn = 0;
  _joinTime = RealNow();
  if (fromLogin) RestoreOnline();
}

void BusParkCounter::RestoreOnline() {
  auto data = RecordJson::Load<BusParkCounterOfflineData>(COUNTER_OFFLINE);
  if (!data) return;
  _cost += data->cost;
  _earn += data->earn;
  _joinTime -= data->dur;
  eng::Prefs::DeleteKey(COUNTER_OFFLINE);
}

float BusParkCounter::Duration() { return RealNow() - _joinTime; }

void BusParkCounter::Save2Offline() {
  if (!InParkMode()) {
    eng::Prefs::DeleteKey(COUNTER_OFFLINE);
    return;
  }
  RecordJson::Store(COUNTER_OFFLINE, BusParkCounterOfflineData{_cost, _earn, Duration()});
}

void BusParkCounter::Leave(int from) {
  ReportVisitEnd(_cost, _earn, Duration(), from);
  eng::Prefs::DeleteKey(COUNTER_OFFLINE);
}
