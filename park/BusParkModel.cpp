/*
 * Holds the park's balance, robot money, slot records and visitors in memory and decides when each
 * reaches the preferences. Init must run first, as it fills the fields from storage and settles a
 * flight left over. Earnings and spending pass through ChangeMoney, while collected money moves
 * from its source into the flight and from there, share by share, into the balance. Small changes
 * set one shared dirty flag, which AutoSave turns into a single batch of slots and money.
 */
#include "park/BusParkModel.h"

#include <algorithm>
#include <string>

#include "core/MsgType.h"
#include "core/PrefsDef.h"
#include "core/PrefsJsonUtil.h"
#include "core/TimeUtils.h"
#include "park/BusParkCounter.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "services/AnalysticsUtil.h"

namespace {
const std::string& COIN_CNT = PrefsDef::COIN_CNT;
const std::string& MONEY_ROBOT = PrefsDef::MONEY_ROBOT;
const std::string& RIDES_INST = PrefsDef::RIDES_INST;
const std::string& MONEY_FLYING = PrefsDef::MONEY_FLYING;

// Adds in 64 bits so the sum cannot overflow, then clamps: 10 and -25 give 0, INT32_MAX and 5 stay
// at INT32_MAX.
int32_t ClampedSum(int32_t balance, int amount) {
  return int32_t(std::clamp<int64_t>(int64_t(balance) + amount, 0, INT32_MAX));
}

int32_t StoredInt(const std::string& key) {
  return int32_t(std::clamp<int64_t>(eng::Prefs::GetInt(key, 0), INT32_MIN, INT32_MAX));
}

RidesInstSet LoadRides() {
  RidesInstSet set = PrefsJsonUtil::GetObject<RidesInstSet>(RIDES_INST).value_or(RidesInstSet::Empty());
  const auto& rides = set.allRides;
  // The slot lookups below dereference records unchecked, so a single null makes the whole set,
  // hub money included, give way to Empty().
  if (std::find(rides.begin(), rides.end(), nullptr) != rides.end()) {
    eng::Log::Warning("stored \"{}\" holds an empty slot record; read as absent", RIDES_INST);
    return RidesInstSet::Empty();
  }
  return set;
}

}  // namespace

void BusParkModel::Init() {
  if (_hasInit) return;
  _hasInit = true;
  _money = std::max(0, StoredInt(COIN_CNT));
  _moneyInRobot = std::max(0, StoredInt(MONEY_ROBOT));
  _allRidesInst = LoadRides();
  _touristDataSet = TouristDataSet::FetchCache();
  // Notes that were flying to the player when the last run ended.
  _storedMoneyInFlight = std::max(0, StoredInt(MONEY_FLYING));
  if (_storedMoneyInFlight > 0) {
    eng::Log::Info("park: {} money was still flying to the player; booked", _storedMoneyInFlight);
    // With 120 stored and 30 in flight this gives 150. _moneyInFlight is still 0 and so differs
    // from the stored 30, which makes the call below write 0 and keeps the next start from booking
    // the 30 again.
    _money = ClampedSum(_money, _storedMoneyInFlight);
    StoreMoneyAndFlight();
  }
}

void BusParkModel::ChangeMoney(int amount) {
  BusParkCounter::OnMoneyChange(amount);
  _money = ClampedSum(_money, amount);
  if (MsgType::MONEY_CHANGE) MsgType::MONEY_CHANGE(amount);
}

void BusParkModel::AddMoney(int amount) {
  ChangeMoney(amount);
  SaveMoney();
}

void BusParkModel::HFT(int amount) {
  ChangeMoney(amount);
  _isDirty = true;
}

void BusParkModel::SaveMoney() { StoreMoneyAndFlight(); }

// The balance and the money still flying into it are only ever stored together, so a note that
// arrived is counted in exactly one of them.
void BusParkModel::StoreMoneyAndFlight() {
  eng::Prefs::Batch batch;
  eng::Prefs::SetInt(COIN_CNT, _money);
  if (_moneyInFlight == _storedMoneyInFlight) return;
  eng::Prefs::SetInt(MONEY_FLYING, _moneyInFlight);
  _storedMoneyInFlight = _moneyInFlight;
}

void BusParkModel::FlyMoneyFromHub(int numHub, int money) {
  // This batch spans both the hub and the money writes. Hub 40 and balance 100 become hub 0,
  // flight 40 and balance 100 together, so the 40 is never stored twice or nowhere.
  eng::Prefs::Batch batch;
  _moneyInFlight = ClampedSum(_moneyInFlight, std::max(0, money));
  ClearMoneyInHub(numHub);
  StoreMoneyAndFlight();
}

int BusParkModel::FlyMoneyFromRobot() {
  const int old = _moneyInRobot;
  {
    eng::Prefs::Batch batch;
    _moneyInFlight = ClampedSum(_moneyInFlight, old);
    _moneyInRobot = 0;
    eng::Prefs::SetInt(MONEY_ROBOT, 0);
    StoreMoneyAndFlight();
  }
  if (MsgType::ROBOT_MONEY_CHANGE) MsgType::ROBOT_MONEY_CHANGE(-old);
  return old;
}

void BusParkModel::LandFlyingMoney(int share, bool announce) {
  // Only memory changes here: a share of 5 turns flight 40 and balance 100 into 35 and 105, while
  // storage keeps 40 and 100, the same sum, until the next save.
  _moneyInFlight = ClampedSum(_moneyInFlight, -share);
  if (announce) {
    HFT(share);
    return;
  }
  _money = ClampedSum(_money, share);
  _isDirty = true;
}

void BusParkModel::AddMoney2Robot(int delta) {
  _moneyInRobot = ClampedSum(_moneyInRobot, delta);
  eng::Prefs::SetInt(MONEY_ROBOT, _moneyInRobot);
  if (MsgType::ROBOT_MONEY_CHANGE) MsgType::ROBOT_MONEY_CHANGE(delta);
}

void BusParkModel::ClearMoneyInRobot() {
  const int old = _moneyInRobot;
  _moneyInRobot = 0;
  eng::Prefs::SetInt(MONEY_ROBOT, 0);
  if (MsgType::ROBOT_MONEY_CHANGE) MsgType::ROBOT_MONEY_CHANGE(-old);
}

std::shared_ptr<RidesInst> BusParkModel::FetchRidesInst(int slot) {
  // The caller gets the set's own record, not a copy, so changes made through it go out with the
  // next SaveRides; InvalidateData is what makes the auto-save do that.
  for (const auto& inst : _allRidesInst.allRides)
    if (inst->numSlot == slot) return inst;
  auto inst = std::make_shared<RidesInst>();
  inst->numSlot = slot;
  _allRidesInst.allRides.push_back(inst);
  return inst;
}

bool BusParkModel::HasRidesUnlocked(int slot) const {
  for (const auto& inst : _allRidesInst.allRides)
    if (inst->numSlot == slot) return inst->isUnlocked();
  return false;
}

bool BusParkModel::HasRidesUnlocked(std::span<const int> slots) const {
  for (int slot : slots)
    if (!HasRidesUnlocked(slot)) return false;
  return true;
}

void BusParkModel::UnlockRidesSlot(const std::shared_ptr<RidesInst>& inst) {
  // Keeps a repeated call from replacing the unlock time or raising RIDES_UNLOCKED again.
  if (!inst || inst->isUnlocked()) return;
  inst->lv = 1;
  inst->utcUnlocked = std::to_string(TimeUtils::UtcSecond());
  SaveRides();
  if (MsgType::RIDES_UNLOCKED) MsgType::RIDES_UNLOCKED(std::any(inst));
  AnalysticsUtil::CollectSlotUnlock(inst->numSlot, inst->payed);
}

void BusParkModel::SaveRides() { PrefsJsonUtil::SetObject(RIDES_INST, _allRidesInst); }

void BusParkModel::SetMoneyInHub(int numHub, int money) {
  if (numHub < 0) return;
  auto& hubs = _allRidesInst.moneyInHub;
  // Writing hub 4 into a list of 2 makes it 5 long, with 0 for hubs 2 and 3.
  if (size_t(numHub) >= hubs.size()) hubs.resize(size_t(numHub) + 1, 0);
  hubs[size_t(numHub)] = money;
  _isDirty = true;
}

void BusParkModel::ClearMoneyInHub(int numHub) {
  SetMoneyInHub(numHub, 0);
  SaveRides();
}

int BusParkModel::GetMoneyInHub(int numHub) const {
  const auto& hubs = _allRidesInst.moneyInHub;
  return numHub >= 0 && size_t(numHub) < hubs.size() ? hubs[size_t(numHub)] : 0;
}

std::shared_ptr<TouristData> BusParkModel::ApplyTouristData() {
  auto data = std::make_shared<TouristData>();
  _touristDataSet.lstTouristData.push_back(data);
  return data;
}

void BusParkModel::RemoveTouristData(const std::shared_ptr<TouristData>& data) {
  auto& list = _touristDataSet.lstTouristData;
  // Compared by pointer, so a visitor's own record goes even when another holds equal values; an
  // unknown one is ignored.
  auto it = std::find(list.begin(), list.end(), data);
  if (it != list.end()) list.erase(it);
}

void BusParkModel::SaveTouristData() {
  // A second call in one frame writes nothing; changes made after the first wait for a later save.
  if (eng::Time::frameCount == _lastTouristSaveFrame) return;
  _lastTouristSaveFrame = eng::Time::frameCount;
  TouristDataSet::Save(_touristDataSet);
}

void BusParkModel::AutoSave() {
  if (_isDirty) {
    eng::Prefs::Batch batch;
    SaveRides();
    SaveMoney();
  }
  _isDirty = false;
}
