#pragma once
// All stored state of the park: money, the robot's money, the slot records, the money lying in
// the hubs and the visitors. Loaded once; rare changes are written at once, the many small ones
// (collecting, investing) only mark the model dirty for the next auto-save, and the visitor
// records are written at most once per frame at the park manager's save points.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/SingletonBase.h"
#include "park/RidesInstSet.h"
#include "park/TouristDataSet.h"

class BusParkModel : public SingletonBase<BusParkModel> {
 public:
  // Once per process; later calls return at once.
  void Init();

  int money() const { return _money; }
  int moneyInRobot() const { return _moneyInRobot; }
  // The live list of visitor records (not a copy).
  std::vector<std::shared_ptr<TouristData>>& lstCurCachedTouristData() { return _touristDataSet.lstTouristData; }
  bool hasTouristInCached() const { return !_touristDataSet.lstTouristData.empty(); }
  const RidesInstSet& allRidesInst() const { return _allRidesInst; }
  bool isDirty() const { return _isDirty; }

  // Park money. Both report to the visit counter, clamp at 0 and raise MONEY_CHANGE with the
  // requested amount; AddMoney stores "coin_cnt" at once, HFT leaves it to the auto-save.
  void AddMoney(int amount);
  void HFT(int amount);
  void SaveMoney();

  // Robot money: stored at every change, not counted as park earnings.
  void AddMoney2Robot(int delta);
  void ClearMoneyInRobot();

  // Slot records. A record looked up for the first time is created and written with the next
  // write of "rides_inst". RIDES_UNLOCKED carries the std::shared_ptr<RidesInst> unlocked.
  std::shared_ptr<RidesInst> FetchRidesInst(int slot);
  bool HasRidesUnlocked(int slot) const;
  bool HasRidesUnlocked(std::span<const int> slots) const;
  void UnlockRidesSlot(const std::shared_ptr<RidesInst>& inst);
  void SaveRides();

  // Hub money; hub numbers beyond the list read as 0 and write by extending it with zeros.
  void SetMoneyInHub(int numHub, int money);
  void ClearMoneyInHub(int numHub);
  int GetMoneyInHub(int numHub) const;

  // Visitor records, kept in memory until SaveTouristData.
  std::shared_ptr<TouristData> ApplyTouristData();
  void RemoveTouristData(const std::shared_ptr<TouristData>& data);
  void SaveTouristData();

  // Money collected from a hub or the robot and still flying to the player as notes. It leaves
  // its source and joins the flight in one write, each arriving note moves its share into the
  // balance, and the flight is always stored together with the balance; Init books whatever
  // flight a killed run left behind.
  int moneyInFlight() const { return _moneyInFlight; }
  // The hub's entry becomes 0 ("rides_inst" stored) and `money` joins the flight.
  void FlyMoneyFromHub(int numHub, int money);
  // All the robot's money joins the flight ("money_robot" stored as 0, ROBOT_MONEY_CHANGE(-old));
  // returns it.
  int FlyMoneyFromRobot();
  // A flying note arrives: its share is booked like HFT. A note destroyed on the way books it
  // without `announce` (no visit count, no MONEY_CHANGE), since the scene is going.
  void LandFlyingMoney(int share, bool announce = true);

  void AutoSave();
  // For callers that change a slot record in place.
  void InvalidateData() { _isDirty = true; }

 private:
  friend class SingletonBase<BusParkModel>;
  friend struct ModelTestAccess;  // tests start a fresh run
  BusParkModel() = default;
  void ChangeMoney(int amount);
  void StoreMoneyAndFlight();

  int32_t _money = 0;
  bool _hasInit = false;
  RidesInstSet _allRidesInst;
  TouristDataSet _touristDataSet;
  int32_t _moneyInRobot = 0;
  bool _isDirty = false;
  int32_t _moneyInFlight = 0;
  int32_t _storedMoneyInFlight = 0;    // what "money_flying" holds
  int32_t _lastTouristSaveFrame = -1;  // frame of the last visitor write; none yet
};
