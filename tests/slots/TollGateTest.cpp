// The toll gate at the end of a bus level: every passenger walking off the bus pays one note into
// the gate's hub and becomes a visitor; when the bus is empty the level is settled and the first
// levels top the hub up to the toll they guarantee.
#include <unistd.h>

#include <filesystem>

#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "core/EmbeddedAssetHub.h"
#include "core/ObjectPooler.h"
#include "core/ZellTags.h"
#include "park/BusParkManager.h"
#include "park/BusParkModel.h"
#include "park/BusToller.h"
#include "park/MoneyItem.h"
#include "park/MoneyMatrix.h"
#include "platform/core/Prefs.h"
#include "tests/passengers/PassengerFixture.h"

// Replaces a model singleton with a newly made one, as a new process would have.
struct ModelTestAccess {
  template <class T>
  static void Fresh() {
    *T::inst() = T();
  }
};

namespace {

struct TollCase {
  int lv;
  int passengers;
  int topUp;  // money put in at once when the bus is empty
};

class TollGate : public PassengerFixture, public ::testing::WithParamInterface<TollCase> {
 protected:
  void SetUp() override {
    PassengerFixture::SetUp();
    _dir = std::filesystem::temp_directory_path() / ("ff_toll_" + std::to_string(getpid()));
    std::filesystem::create_directories(_dir);
    ASSERT_TRUE(eng::Prefs::Open(_dir / "prefs.db"));
    eng::Prefs::DeleteAll();
    ModelTestAccess::Fresh<BusParkModel>();
    BusParkModel::inst()->Init();
    eng::GameObject* note = eng::GameObject::Create("MoneyNote");
    note->SetActive(false);
    note->AddComponent<MoneyItem>();
    eng::GameObject* poolObj = eng::GameObject::Create("ObjectPooler");
    Pool pool;
    pool.tag = "Money";
    pool.objTemplate = note;
    pool.size = 20;
    poolObj->AddComponent<ObjectPooler>()->pools.push_back(pool);
    eng::GameObject::Create("BusGameManager")->AddComponent<BusGameManager>();
    eng::GameObject::Create("Assets")->AddComponent<EmbeddedAssetHub>()->objTourist = {"Prefabs/Tourist"};
    eng::GameObject::Create("BusParkManager")->AddComponent<BusParkManager>();
  }
  void TearDown() override {
    PassengerFixture::TearDown();
    eng::Prefs::Close();
    std::filesystem::remove_all(_dir);
  }
  std::filesystem::path _dir;
};

}  // namespace

TEST_P(TollGate, EveryPassengerPaysANoteAndTheEmptyBusSettlesWithTheGuaranteedToll) {
  const TollCase c = GetParam();
  BusGameManager::gameLv = c.lv;
  BusToller::ValidateMinCnt(c.lv);
  Bus* bus = BoardAll(c.passengers);
  bus->gameObject()->AddComponent<ExpressCar>()->AutoPilot(8);
  eng::GameObject* finish = Box("Finish", {0, 1, 40}, {6, 2, 2}, true);
  finish->tag = ZellTags::Finish;
  eng::GameObject* in = eng::GameObject::Create("In", finish->transform());
  in->transform()->SetLocalPosition({12, -1, 0});
  // The gate stands across the walk from the door to the get-off point; its hub lies beside it.
  eng::GameObject* gate = Box("TollGate", {8, 1, 40}, {1, 2, 6}, true);
  auto* toller = gate->AddComponent<BusToller>();
  eng::GameObject* hubObj = eng::GameObject::Create("Hub");
  hubObj->transform()->SetPosition({8, 0, 46});
  toller->_moneyHub = hubObj->AddComponent<MoneyMatrix>();

  int notesBeforeEmpty = -1;
  DriveTo(bus, 38.5f);
  ASSERT_TRUE(PlayUntil(15,
                        [&] {
                          if (PassengerMover::HasPassengerUnaboard())
                            notesBeforeEmpty = toller->_moneyHub->cntCurMoney();
                          return BusGameManager::gameLv == c.lv + 1;
                        }))
      << "the level is settled once the bus is empty; " << CountIn(PassengerState::UNBOARD) << " still getting off";
  EXPECT_GE(notesBeforeEmpty, 1) << "notes fly in one by one while passengers are still getting off";
  EXPECT_LE(notesBeforeEmpty, c.passengers - 1);
  MoneyMatrix* hub = toller->_moneyHub.get();
  EXPECT_EQ(hub->totalMoneyValue(), c.passengers * BusToller::TOLL + c.topUp);
  EXPECT_EQ(hub->cntCurMoney(), c.passengers + c.topUp / BusToller::TOLL);
  EXPECT_EQ(BusParkModel::inst()->GetMoneyInHub(hub->numHub()), c.passengers * BusToller::TOLL + c.topUp);
  Play(2);
  EXPECT_EQ(BusGameManager::gameLv, c.lv + 1) << "settled once";
  EXPECT_EQ(hub->totalMoneyValue(), c.passengers * BusToller::TOLL + c.topUp);
}

INSTANTIATE_TEST_SUITE_P(Levels, TollGate,
                         ::testing::Values(TollCase{1, 12, 40},  // 20 guaranteed: 8 more at once
                                           TollCase{2, 6, 220},  // 50 guaranteed
                                           TollCase{3, 6, 0},    // no guarantee
                                           TollCase{1, 3, 85}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.lv) + "With" +
                                  std::to_string(info.param.passengers);
                         });
