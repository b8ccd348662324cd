// The park's stored state on the real settings store: loading, money, slots, hubs, visitors,
// and when each key is written.
#include <any>

#include "ModelFixture.h"
#include "core/MsgType.h"
#include "park/BusParkData.h"
#include "park/TouristDataExtends.h"
#include "platform/core/Log.h"

namespace {

// Records what the model announces: the fixture subscribes to three messages and keeps their
// payloads in order, so tests can compare both the stored state and the notifications.
class BusParkModelTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // The handlers are kept as members because TearDown must unsubscribe the same ones.
    _onMoney = calleeInt2Void([this](int v) { moneyMsgs.push_back(v); });
    _onRobot = calleeInt2Void([this](int v) { robotMsgs.push_back(v); });
    _onUnlock = calleeObject2Void(
        [this](const std::any& a) { unlocked.push_back(std::any_cast<std::shared_ptr<RidesInst>>(a)); });
    MsgType::MONEY_CHANGE += _onMoney;
    MsgType::ROBOT_MONEY_CHANGE += _onRobot;
    MsgType::RIDES_UNLOCKED += _onUnlock;
  }
  // The messages are static and outlive the test, so a handler left behind would write into a
  // destroyed fixture. The base class goes last, undoing SetUp in reverse.
  void TearDown() override {
    MsgType::MONEY_CHANGE -= _onMoney;
    MsgType::ROBOT_MONEY_CHANGE -= _onRobot;
    MsgType::RIDES_UNLOCKED -= _onUnlock;
    ModelFixture::TearDown();
  }
  // Safe to call repeatedly: only the first Init after a fresh run loads from the store.
  static BusParkModel& Model() {
    BusParkModel::inst()->Init();
    return *BusParkModel::inst();
  }
  // Acts as a process restart: the singletons are reset in place and then loaded from what was
  // written. A reference taken earlier names the same object, so copy any values to be compared
  // before calling this.
  static BusParkModel& Restart() {
    FreshRun();
    return Model();
  }

  std::vector<int> moneyMsgs, robotMsgs;
  std::vector<std::shared_ptr<RidesInst>> unlocked;

 private:
  calleeInt2Void _onMoney, _onRobot;
  calleeObject2Void _onUnlock;
};

TEST_F(BusParkModelTest, FirstRunIsEmpty) {
  BusParkModel& m = Model();
  EXPECT_EQ(m.money(), 0);
  EXPECT_EQ(m.moneyInRobot(), 0);
  EXPECT_FALSE(m.HasRidesUnlocked(101));
  // Still empty after the question above: asking whether a slot is unlocked makes no record.
  EXPECT_TRUE(m.allRidesInst().allRides.empty());
  EXPECT_FALSE(m.hasTouristInCached());
  EXPECT_EQ(m.GetMoneyInHub(0), 0);
}

// Missing fields take defaults and the unknown "future" field is ignored. Of the four visitors,
// those with 0 and -5 are dropped, and those with 20 and 1 stay in their stored order.
TEST_F(BusParkModelTest, LoadsStoredStateAndDropsVisitorsWithoutMoney) {
  eng::Prefs::SetInt("coin_cnt", 75);
  eng::Prefs::SetInt("money_robot", 12);
  eng::Prefs::SetString("rides_inst", R"({"allRides":[{"numSlot":101,"payed":40,"lv":1,"utcUnlocked":"1699999999"},)"
                                      R"({"numSlot":201,"payed":5}],"moneyInHub":[3,0,9],"future":1})");
  eng::Prefs::SetString("tourist_data", R"({"lstTouristData":[{"markToured":1,"money":0},{"markToured":3,"money":20},)"
                                        R"({"money":-5},{"markToured":1,"money":1}]})");
  BusParkModel& m = Model();
  EXPECT_EQ(m.money(), 75);
  EXPECT_EQ(m.moneyInRobot(), 12);
  EXPECT_TRUE(m.HasRidesUnlocked(101));
  EXPECT_FALSE(m.HasRidesUnlocked(201)) << "a record with no unlock time is locked";
  EXPECT_EQ(m.FetchRidesInst(201)->payed, 5);
  EXPECT_EQ(m.GetMoneyInHub(2), 9);
  ASSERT_EQ(m.lstCurCachedTouristData().size(), 2u);
  EXPECT_EQ(*m.lstCurCachedTouristData()[0], (TouristData{3, 20}));
  EXPECT_EQ(*m.lstCurCachedTouristData()[1], (TouristData{1, 1}));
}

// The store is changed behind the model's back: a second Init still gives 0, and 99 shows up only
// after a restart.
TEST_F(BusParkModelTest, InitLoadsOncePerProcess) {
  Model();
  eng::Prefs::SetInt("coin_cnt", 99);
  EXPECT_EQ(Model().money(), 0);
  EXPECT_EQ(Restart().money(), 99);
}

// The balance stops at 0, but the message and the visit counter carry the amount asked for: 30 -
// 50 leaves 0 and reports -50. The later -7 on an empty balance still counts, taking the cost to
// -57.
TEST_F(BusParkModelTest, WithdrawalBeyondTheBalanceEmptiesItAndReportsTheRequest) {
  BusParkModel& m = Model();
  BusParkCounter::Join(false);
  m.AddMoney(30);
  m.AddMoney(-50);
  EXPECT_EQ(m.money(), 0);
  EXPECT_EQ(moneyMsgs, (std::vector<int>{30, -50}));
  EXPECT_EQ(BusParkCounter::cost(), -50);
  EXPECT_EQ(BusParkCounter::earn(), 30);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(eng::Prefs::GetInt("coin_cnt", -1), 0);

  m.HFT(-7);
  m.HFT(0);
  EXPECT_EQ(m.money(), 0);
  EXPECT_EQ(moneyMsgs.back(), 0);
  EXPECT_EQ(BusParkCounter::cost(), -57) << "zero counts to the cost side and adds nothing";
}

// This balance also stops at 0: 5 - 10 gives 0, and 25 more gives 25. Clearing it is announced as
// a change of -25. None of it reaches the visit counter or the MONEY_CHANGE message.
TEST_F(BusParkModelTest, RobotMoneyClampsIsStoredAndIsNotCounted) {
  BusParkModel& m = Model();
  BusParkCounter::Join(false);
  m.AddMoney2Robot(5);
  m.AddMoney2Robot(-10);
  EXPECT_EQ(m.moneyInRobot(), 0);
  m.AddMoney2Robot(25);
  EXPECT_EQ(eng::Prefs::GetInt("money_robot"), 25);
  m.ClearMoneyInRobot();
  EXPECT_EQ(m.moneyInRobot(), 0);
  EXPECT_EQ(eng::Prefs::GetInt("money_robot", -1), 0);
  EXPECT_EQ(robotMsgs, (std::vector<int>{5, -10, 25, -25}));
  EXPECT_EQ(BusParkCounter::earn(), 0);
  EXPECT_EQ(BusParkCounter::cost(), 0);
  EXPECT_TRUE(moneyMsgs.empty());
}

// The first unlock sets level 1, stamps the UTC second as text, writes the record at once, and
// sends one message and one event with the sum paid. A second unlock of the same record must do
// none of this.
TEST_F(BusParkModelTest, UnlockingIsStoredAtOnceAndOnlyOnce) {
  BusParkModel& m = Model();
  auto gate = m.FetchRidesInst(101);
  EXPECT_EQ(m.FetchRidesInst(101), gate) << "one record per slot";
  EXPECT_FALSE(eng::Prefs::HasKey("rides_inst")) << "a looked-up record waits for the next write";
  gate->payed = 40;
  // Starts counting here, so only writes made by the unlock calls are seen.
  WriteCounter writes;
  m.UnlockRidesSlot(gate);
  EXPECT_TRUE(m.HasRidesUnlocked(101));
  EXPECT_EQ(gate->lv, 1);
  EXPECT_EQ(gate->utcUnlocked, std::to_string(START_UTC));
  EXPECT_EQ(writes.Count("rides_inst"), 1);
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0], gate);
  const auto* event = LastEvent("slot_unlock");
  ASSERT_TRUE(event);
  EXPECT_EQ(event->at("slot_id"), 101);
  EXPECT_EQ(event->at("money"), 40);
  // Emptied so that the check further down sees only what the second unlock sends.
  events.clear();

  // Moves the calendar on, so that a second stamp would differ from the first and be noticed.
  AdvanceUtc(500);
  m.UnlockRidesSlot(gate);
  EXPECT_EQ(writes.Count("rides_inst"), 1);
  EXPECT_EQ(unlocked.size(), 1u);
  EXPECT_TRUE(events.empty()) << "no second analytics event";
  EXPECT_EQ(gate->utcUnlocked, std::to_string(START_UTC)) << "the first unlock time stays";
}

// An empty list counts as unlocked, since no slot in it is locked. One locked slot, here 201,
// makes the whole list locked.
TEST_F(BusParkModelTest, SlotListsAreUnlockedWhenEveryOneIs) {
  BusParkModel& m = Model();
  m.UnlockRidesSlot(m.FetchRidesInst(101));
  const std::vector<int> none, gate{101}, gateAndRide{101, 201};
  EXPECT_TRUE(m.HasRidesUnlocked(none));
  EXPECT_TRUE(m.HasRidesUnlocked(gate));
  EXPECT_FALSE(m.HasRidesUnlocked(gateAndRide));
  EXPECT_EQ(m.allRidesInst().allRides.size(), 1u) << "asking creates no record";
}

// Setting hub 3 on an empty list grows it to four entries. Reading past the end or at -1 gives 0
// and must not be mistaken for a stored hub.
TEST_F(BusParkModelTest, HubListGrowsWithZeros) {
  BusParkModel& m = Model();
  m.SetMoneyInHub(3, 40);
  EXPECT_EQ(m.allRidesInst().moneyInHub, (std::vector<int32_t>{0, 0, 0, 40}));
  EXPECT_EQ(m.GetMoneyInHub(5), 0);
  EXPECT_EQ(m.GetMoneyInHub(-1), 0);
  EXPECT_TRUE(m.isDirty());
  WriteCounter writes;
  // Clearing a hub writes the record at once, unlike setting one, which only marks the model
  // dirty.
  m.ClearMoneyInHub(3);
  EXPECT_EQ(writes.Count("rides_inst"), 1);
  // Clearing a hub past the end grows the list too: index 6 makes seven entries.
  m.ClearMoneyInHub(6);
  EXPECT_EQ(m.allRidesInst().moneyInHub.size(), 7u);
}

// The first -2 meets an empty balance and is lost. The other 333 take 666 from the 666 gains of 5,
// so 3330 - 666 leaves 2664. The hub index wraps at 50, so the list ends with fifty entries.
TEST_F(BusParkModelTest, BurstOfSmallChangesWritesOncePerAutoSave) {
  BusParkModel& m = Model();
  WriteCounter writes;
  for (int i = 0; i < 1000; ++i) {
    m.HFT(i % 3 == 0 ? -2 : 5);
    m.SetMoneyInHub(i % 50, i);
  }
  m.InvalidateData();
  EXPECT_TRUE(writes.keys().empty()) << "collecting and investing only mark the model dirty";
  m.AutoSave();
  // The order is checked too: slot records first, then money. Visitors are not part of this save.
  EXPECT_EQ(writes.keys(), (std::vector<std::string>{"rides_inst", "coin_cnt"}));
  EXPECT_EQ(eng::Prefs::GetInt("coin_cnt"), m.money());
  writes.Clear();
  m.AutoSave();
  EXPECT_TRUE(writes.keys().empty()) << "a clean model writes nothing";
  EXPECT_FALSE(m.isDirty());
}

// Repeated saves within a frame make one write, and Tick opens the next frame. The total of two is
// one write for each frame, with the AutoSave in between adding none for visitors.
TEST_F(BusParkModelTest, VisitorsAreWrittenAtMostOncePerFrame) {
  BusParkModel& m = Model();
  m.ApplyTouristData()->money = 10;
  WriteCounter writes;
  m.SaveTouristData();
  m.SaveTouristData();
  EXPECT_EQ(writes.Count("tourist_data"), 1);
  m.AutoSave();
  eng::Engine::Tick();
  m.ApplyTouristData()->money = 20;
  m.SaveTouristData();
  m.SaveTouristData();
  EXPECT_EQ(writes.Count("tourist_data"), 2);
  // Both visitors were given money above, because those without it are dropped on loading.
  EXPECT_EQ(Restart().lstCurCachedTouristData().size(), 2u);
}

// Pins the exact stored text, so field order and list order are part of the format. Slot 201 comes
// first because it was looked up first, and hub 0 is filled with a zero.
TEST_F(BusParkModelTest, RecordsReadBackEqualInDeclarationOrder) {
  BusParkModel& m = Model();
  auto ride = m.FetchRidesInst(201);
  ride->payed = 30;
  m.UnlockRidesSlot(ride);
  m.FetchRidesInst(101)->payed = 7;
  m.SetMoneyInHub(1, 5);
  auto a = m.ApplyTouristData();
  a->money = 20;
  // Each toured place is one bit of the mark: places 0 and 2 give 1 + 4 = 5, and place 1 stays
  // unset.
  TouristDataExtends::Toured(*a, 0);
  TouristDataExtends::Toured(*a, 2);
  m.ApplyTouristData()->money = 35;
  m.SaveRides();
  m.SaveTouristData();
  EXPECT_EQ(eng::Prefs::GetString("rides_inst"),
            R"({"allRides":[{"numSlot":201,"payed":30,"lv":1,"utcUnlocked":"1700000000"},)"
            R"({"numSlot":101,"payed":7,"lv":0,"utcUnlocked":""}],"moneyInHub":[0,5]})");
  EXPECT_EQ(eng::Prefs::GetString("tourist_data"),
            R"({"lstTouristData":[{"markToured":5,"money":20},{"markToured":0,"money":35}]})");

  // Copied by value before the restart, which replaces the contents of the very model these come
  // from.
  std::vector<RidesInst> rides;
  for (auto& r : m.allRidesInst().allRides) rides.push_back(*r);
  const auto hubs = m.allRidesInst().moneyInHub;
  BusParkModel& again = Restart();
  std::vector<RidesInst> readBack;
  for (auto& r : again.allRidesInst().allRides) readBack.push_back(*r);
  EXPECT_EQ(readBack, rides);
  EXPECT_EQ(again.allRidesInst().moneyInHub, hubs);
  ASSERT_EQ(again.lstCurCachedTouristData().size(), 2u);
  EXPECT_EQ(*again.lstCurCachedTouristData()[0], (TouristData{5, 20}));
  EXPECT_TRUE(TouristDataExtends::hasToured(*again.lstCurCachedTouristData()[0], 2));
  EXPECT_FALSE(TouristDataExtends::hasToured(*again.lstCurCachedTouristData()[0], 1));
}

// The two visitors hold equal values, so only their pointers tell them apart. Removing one that is
// already gone changes nothing.
TEST_F(BusParkModelTest, VisitorsAreRemovedByIdentity) {
  BusParkModel& m = Model();
  auto first = m.ApplyTouristData();
  auto second = m.ApplyTouristData();
  ASSERT_EQ(*first, *second);
  m.RemoveTouristData(second);
  ASSERT_EQ(m.lstCurCachedTouristData().size(), 1u);
  EXPECT_EQ(m.lstCurCachedTouristData()[0], first);
  m.RemoveTouristData(second);
  EXPECT_EQ(m.lstCurCachedTouristData().size(), 1u);

  TouristDataSet set;
  auto own = TouristDataExtends::ApplyData(set);
  // This visitor belongs to the model and not to this set, so the set must keep its own.
  TouristDataExtends::RemoveData(set, first);
  EXPECT_EQ(set.lstTouristData.size(), 1u);
  TouristDataExtends::RemoveData(set, own);
  EXPECT_TRUE(set.lstTouristData.empty());
}

// One malformed record: the name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. The text is stored under the key as it stands.
struct BadCase {
  const char* name;
  const char* key;
  const char* text;
};

// Adds the parameter to the existing fixture, so these cases share its set-up, Model and Restart.
class BadRecordTest : public BusParkModelTest, public ::testing::WithParamInterface<BadCase> {};

// One bad value rejects the whole record, and the model starts empty instead of half loaded. The
// single warning must name the key, and the key that is merely absent must cause none.
TEST_P(BadRecordTest, LoadsEmptyWithOneWarningAndIsReplacedByTheNextWrite) {
  const BadCase& c = GetParam();
  eng::Prefs::SetString(c.key, c.text);
  // Made before Model, because loading happens there.
  eng::LogCapture log;
  BusParkModel& m = Model();
  EXPECT_TRUE(m.allRidesInst().allRides.empty());
  EXPECT_TRUE(m.allRidesInst().moneyInHub.empty());
  EXPECT_FALSE(m.hasTouristInCached());
  ASSERT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\""));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);

  // The game goes on; the next write puts a sound record in its place.
  m.UnlockRidesSlot(m.FetchRidesInst(101));
  // Without money the visitor would be dropped on the restart and the last check would fail.
  m.ApplyTouristData()->money = 10;
  m.SaveTouristData();
  // Forgets the first warning, so that the next count covers only the restart.
  log.Clear();
  BusParkModel& again = Restart();
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
  EXPECT_TRUE(again.HasRidesUnlocked(101));
  EXPECT_EQ(again.lstCurCachedTouristData().size(), 1u);
}

// Values are not converted: text, a fraction, null or true in place of a whole number is an error.
// 4294967296 is 2 to the power of 32 and doesn't fit the 32-bit hub entries.
INSTANTIATE_TEST_SUITE_P(
    Stored, BadRecordTest,
    ::testing::Values(BadCase{"RidesNotJson", "rides_inst", R"({"allRides":[{"numSlot":1)"},
                      BadCase{"RidesNotAnObject", "rides_inst", "[1,2]"},
                      BadCase{"RidesListIsText", "rides_inst", R"({"allRides":"101"})"},
                      BadCase{"SlotNumberIsText", "rides_inst", R"({"allRides":[{"numSlot":"101"}]})"},
                      BadCase{"UnlockTimeIsNumber", "rides_inst", R"({"allRides":[{"numSlot":101,"utcUnlocked":5}]})"},
                      BadCase{"HubMoneyIsFraction", "rides_inst", R"({"allRides":[],"moneyInHub":[1.5]})"},
                      BadCase{"HubMoneyOutOfRange", "rides_inst", R"({"moneyInHub":[4294967296]})"},
                      BadCase{"SlotIsNull", "rides_inst", R"({"allRides":[null]})"},
                      BadCase{"VisitorsNotJson", "tourist_data", "lstTouristData"},
                      BadCase{"VisitorMoneyIsText", "tourist_data", R"({"lstTouristData":[{"money":"10"}]})"},
                      BadCase{"VisitorIsNull", "tourist_data", R"({"lstTouristData":[null]})"},
                      BadCase{"VisitorMaskIsBool", "tourist_data",
                              R"({"lstTouristData":[{"markToured":true,"money":5}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the JSON records, this key is a plain setting, and text found where a number is expected
// gives 0.
TEST_F(BusParkModelTest, StoredMoneyOfTheWrongKindReadsAsZero) {
  eng::Prefs::SetString("coin_cnt", "lots");
  EXPECT_EQ(Model().money(), 0);
}

// Levels below 1 use the first entry and levels past the end use the last: -3 gives 10 like level
// 1, and 500 gives 425 like level 19.
TEST(BusParkData, TablesClampTheLevel) {
  EXPECT_EQ(BusParkData::TouristMoney(1), 10);
  EXPECT_EQ(BusParkData::TouristMoney(2), 20);
  EXPECT_EQ(BusParkData::TouristMoney(0), 10);
  EXPECT_EQ(BusParkData::TouristMoney(-3), 10);
  EXPECT_EQ(BusParkData::TouristMoney(19), 425);
  EXPECT_EQ(BusParkData::TouristMoney(20), 425);
  EXPECT_EQ(BusParkData::TouristMoney(500), 425);
  EXPECT_EQ(BusParkData::TouristNumCanJoinPark(1), 15);
  EXPECT_EQ(BusParkData::TouristNumCanJoinPark(7), 40);
  EXPECT_EQ(BusParkData::TouristNumCanJoinPark(8), 50);
  EXPECT_EQ(BusParkData::TouristNumCanJoinPark(80), 50);
}

}  // namespace
