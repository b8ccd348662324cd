/*
 * Checks bit arithmetic and the unlock and selection state of the bus fleet, which lives in one
 * shared model backed by stored settings. The fixture opens an emptied store before the model's
 * Init reads it, and counts change notices through a handler it takes off again afterwards.
 * Expected states are written as one letter per bus, so a whole fleet compares as one string.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bus/BitUtil.h"
#include "bus/BusGameManager.h"
#include "bus/BusModel.h"
#include "core/MsgType.h"
#include "platform/core/Prefs.h"

namespace {

struct Fleet : ::testing::Test {
  void SetUp() override {
    auto dir = std::filesystem::temp_directory_path() / ("ff_fleet_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    BusModel::inst()->Init();
    MsgType::BUS_CHANGED += counter;
  }
  void TearDown() override {
    MsgType::BUS_CHANGED -= counter;
    eng::Prefs::Close();
    BusGameManager::gameLv = 1;
  }
  int changed = 0;
  // Held as a member because a handler is removed by identity: TearDown must pass the same
  // callable that SetUp added.
  calleeVoid counter = calleeVoid([this] { ++changed; });
};

std::string States(int lv) {
  // The level is global and stays set after the call; TearDown puts it back to 1.
  BusGameManager::gameLv = lv;
  std::string s;
  for (int i = 0; i < BusModel::MAX_NUM; ++i) s += "LOUN"[static_cast<int>(BusModel::inst()->FetchState(i))];
  return s;
}

}  // namespace

TEST(BitUtil, ShiftIsTakenModulo32AndGetReturnsTheWeight) {
  // 33 modulo 32 is 1, so bit 1 is set and the result is 2.
  EXPECT_EQ(BitUtil::SetBit(0, 33, true), 2);
  EXPECT_EQ(BitUtil::SetBit(7, 1, false), 5);
  EXPECT_EQ(BitUtil::GetBit(-2147483648, 31), -2147483648);
  EXPECT_EQ(BitUtil::GetBit(8, 3), 8);
  EXPECT_EQ(BitUtil::GetBit(8, 2), 0);
}

// U using, O owned, L can be unlocked now, N not yet.
TEST_F(Fleet, UnlockTableByLevel) {
  const std::pair<int, const char*> table[] = {
      {0, "UNNNN"},  {1, "UNNNN"},  {2, "UNNNN"},  {5, "UNNNN"},  {6, "ULNNN"},  {9, "ULNNN"},
      {10, "ULLNN"}, {13, "ULLNN"}, {14, "ULLLN"}, {17, "ULLLN"}, {18, "ULLLL"}, {25, "ULLLL"},
  };
  for (auto& [lv, want] : table) EXPECT_EQ(States(lv), want) << "level " << lv;
  // At level 6 bus 1 has just opened, so the next to come is bus 2 (level 10). From 18 on nothing
  // is left, hence -1.
  EXPECT_EQ(BusModel::inst()->FetchIdxByLevel(6), 2);
  EXPECT_EQ(BusModel::inst()->FetchIdxByLevel(18), -1);
  EXPECT_EQ(BusModel::inst()->FetchIdxByLevel(19), -1);
}

TEST_F(Fleet, UnlockStoresTheMarkAndSwitchesOnce) {
  BusModel::inst()->UnlockBus(3);
  // 9 is 1 + 8: bit 0 for the first bus and bit 3 for the one just unlocked.
  EXPECT_EQ(eng::Prefs::GetInt("bus_buy_info"), 9);
  EXPECT_EQ(eng::Prefs::GetInt("bus_using"), 3);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(States(1), "ONNUN");

  // Unlocking the bus in use stores the mark and raises nothing; changing to it stores nothing.
  BusModel::inst()->UnlockBus(3);
  EXPECT_EQ(changed, 1);
  // With the key gone, a write by ChangeBus would make it reappear.
  eng::Prefs::DeleteKey("bus_using");
  BusModel::inst()->ChangeBus(3);
  EXPECT_FALSE(eng::Prefs::HasKey("bus_using"));
  EXPECT_EQ(changed, 1);

  // A fresh start reads both keys back.
  BusModel::inst()->ChangeBus(0);
  BusModel::inst()->Init();
  EXPECT_EQ(BusModel::inst()->curBusIdx(), 0);
  EXPECT_EQ(BusModel::inst()->busUnlockMark(), 9);
}
