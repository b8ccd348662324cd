/*
 * Hooks the preference store's kept notification and prints one flushed line when the stored level
 * or the money sum differs from the pair last printed.
 */
#include "app/farefair/SaveAcks.h"

#include <cstdio>

#include "core/PrefsDef.h"
#include "platform/core/Prefs.h"

namespace ff {

void SaveAcks::Start() {
  eng::Prefs::SetKeptObserver([this] { OnKept(); });
}

void SaveAcks::Stop() { eng::Prefs::SetKeptObserver(nullptr); }

void SaveAcks::OnKept() {
  if (_reading) return;  // a read that sets a damaged value aside writes too
  _reading = true;
  const long long level = eng::Prefs::GetInt(PrefsDef::CUR_LV, PrefsDef::CUR_LV_DEFAULT);
  const long long money = eng::Prefs::GetInt(PrefsDef::COIN_CNT) + eng::Prefs::GetInt(PrefsDef::MONEY_FLYING);
  _reading = false;
  // Kept writes of other keys print nothing, nor do notes moving into the balance with an
  // unchanged sum.
  if (level == _level && money == _money) return;
  _level = level;
  _money = money;
  std::printf("farefair: kept level %lld money %lld\n", level, money);
  std::fflush(stdout);
}

}  // namespace ff
