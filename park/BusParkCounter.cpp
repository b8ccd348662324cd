/*
 * Adds up the money earned and spent during a stay in the park and measures how long it lasts.
 * Join starts the count, OnMoneyChange feeds it, and Leave reports it to analytics. Save2Offline
 * stores the running totals so that a Join from login can pick them up again.
 */
#include "park/BusParkCounter.h"

#include <algorithm>

#include "bus/BusGameManager.h"
#include "core/PrefsDef.h"
#include "core/PrefsJsonUtil.h"
#include "park/BusParkCounterOfflineData.h"
#include "platform/core/Prefs.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Time.h"
#include "services/AnalysticsUtil.h"
#include "shell/GamingCenter.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&BusParkCounter::ResetStatics);
}  // namespace

void BusParkCounter::ResetStatics() {
  _cost = 0;
  _earn = 0;
  _joinTime = 0;
}

namespace {
const std::string& COUNTER_OFFLINE = PrefsDef::COUNTER_OFFLINE;

float RealNow() { return float(eng::Time::realtimeSinceStartup); }
}  // namespace

void BusParkCounter::OnMoneyChange(int value) {
  // Costs are summed with their sign: a change of -30 takes _cost from -20 to -50.
  if (value > 0)
    _earn += value;
  else
    _cost += value;
}

void BusParkCounter::Join(bool fromLogin) {
  _cost = 0;
  _earn = 0;
  _joinTime = RealNow();
  // Comes after the reset, because the stored totals are added to the fresh ones.
  if (fromLogin) RestoreOnline();
}

void BusParkCounter::RestoreOnline() {
  auto data = PrefsJsonUtil::GetObject<BusParkCounterOfflineData>(COUNTER_OFFLINE);
  if (!data) return;
  _cost += data->cost;
  _earn += data->earn;
  // Moving the start back counts the earlier time: joined at 100 with 40 stored gives 60, so
  // Duration at 110 is 50.
  _joinTime -= data->dur;
  // Removed once used, so a later login does not add the same totals again.
  eng::Prefs::DeleteKey(COUNTER_OFFLINE);
}

float BusParkCounter::Duration() { return RealNow() - _joinTime; }

void BusParkCounter::Save2Offline() {
  if (!GamingCenter::isIdleMode()) {
    eng::Prefs::DeleteKey(COUNTER_OFFLINE);
    return;
  }
  PrefsJsonUtil::SetObject(COUNTER_OFFLINE, BusParkCounterOfflineData{_cost, _earn, Duration()});
}

void BusParkCounter::Leave(int from) {
  const float duration = Duration();
  // The time is capped for this event only; the next one gets the full duration.
  AnalysticsUtil::CollectIdleEnd(_cost, _earn, std::min(duration, MAX_IDLE_TIME), from);
  AnalysticsUtil::CollectMixGameEnd(BusGameManager::gameLv - 1, duration, true, true);
  eng::Prefs::DeleteKey(COUNTER_OFFLINE);
}
