// Every bus of the fleet has a seat for every passenger any shipped level brings, since any
// owned bus may drive any level.
#include <vector>

#include "bus/Bus.h"
#include "bus/BusStation.h"
#include "core/EmbeddedAssetHub.h"
#include "tests/scenarios/GameSceneTest.h"

namespace {

struct BusSeats : GameSceneTest {
  void SetUp() override {
    OpenSave("seats", 3);
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  }
  // The seats of the bus template `idx`, counted on a live copy (extension areas add theirs at Start).
  static int SeatsOf(int idx) {
    const eng::GameObject* tpl = EmbeddedAssetHub::inst->PlayerCar(idx);
    if (!tpl) return -1;
    eng::GameObject* copy = eng::Instantiate(tpl);
    eng::Engine::Tick();
    const Bus* bus = copy->GetComponent<Bus>();
    const int seats = bus && bus->conductor() ? bus->conductor()->slotCount() : 0;
    eng::DestroyImmediate(copy);
    return seats;
  }
};

}  // namespace

TEST_F(BusSeats, EveryBusSeatsEveryPassengerOfEveryShippedLevel) {
  const auto& fleet = EmbeddedAssetHub::inst->arrPlayerCar;
  ASSERT_EQ(fleet.size(), 5u);
  int fewest = 1 << 30;
  for (int i = 0; i < static_cast<int>(fleet.size()); ++i) {
    const int seats = SeatsOf(i);
    EXPECT_GT(seats, 0) << "bus " << i;
    fewest = std::min(fewest, seats);
  }
  for (int lv = 1; lv <= 21; ++lv) {
    const eng::GameObject* level = BusGameManager::inst->LevelTemplateFor(lv);
    ASSERT_NE(level, nullptr) << "level " << lv;
    std::vector<BusStation*> stations;
    level->GetComponentsInChildren(stations, true);
    int passengers = 0;
    for (const BusStation* s : stations) passengers += s->cntPassengers;
    EXPECT_GT(passengers, 0) << "level " << lv;
    EXPECT_LE(passengers, fewest) << "level " << lv << " brings more passengers than the smallest bus seats";
  }
}
