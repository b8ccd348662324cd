#pragma once
// The per-day record: the day of play (calendar days since the first start, local time) and two
// counters that start over on every new local day. A day change is noticed only at log-in.
#include <optional>

#include "core/SingletonBase.h"
#include "shell/DailyData.h"

class DailyResetModel : public SingletonBase<DailyResetModel> {
 public:
  // Loads or creates the record and applies a day change. Called once at start-up.
  void Login();
  int LoginDay() const { return _dataCache ? _dataCache->LoginDay : 1; }
  int JoinGameCnt() const { return _dataCache ? _dataCache->JoinGameCnt : 0; }
  void OnJoinGameOnce();
  bool HasSignIn() const { return _dataCache && _dataCache->HasSign > 0; }
  void OnSignIn();

 private:
  friend class SingletonBase<DailyResetModel>;
  friend struct ModelTestAccess;  // tests start a fresh run
  DailyResetModel() = default;

  std::optional<DailyData> _dataCache;  // none until Login
};
