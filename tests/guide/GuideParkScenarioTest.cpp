// The guide in the shipped park, headless on the virtual clock: a player new to the park is led
// from the toll money over the entrance and its seat to the first ride, walking the real avatar
// onto the real hub, unlockers and seat.
#include "core/CamFollower.h"
#include "park/BusParkModel.h"
#include "park/GuideManager.h"
#include "park/MoneyMatrix.h"
#include "park/ParkPlayer.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/Analytics.h"
#include "services/AnalysticsUtil.h"
#include "shell/GamingCenter.h"
#include "tests/scenarios/GameSceneTest.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

struct GuidePark : GameSceneTest {
  void SetUp() override {
    OpenSave("guidepark", 13);
    AnalysticsUtil::ResetStatics();
    eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&sent));
    AnalysticsUtil::Init();
    // A park with one visitor in it, so the game starts there; the guide has done nothing yet.
    eng::Prefs::SetInt("game_type", 2);
    eng::Prefs::SetString("tourist_data", R"({"lstTouristData":[{"markToured":1,"money":20}]})");
  }
  void TearDown() override {
    AnalysticsUtil::ResetStatics();
    eng::Analytics::SetService(nullptr);
    GameSceneTest::TearDown();
  }

  // A path from a scene root; slots leave their group when they are made, so a path through one
  // also resolves from the slot itself.
  static eng::Transform* Find(const std::string& path) {
    for (size_t from = 0; from != std::string::npos;) {
      const size_t slash = path.find('/', from);
      const std::string first = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
      for (eng::GameObject* g : eng::World::Get().objects) {
        if (g->isTemplate() || g->transform()->parent() || g->name != first) continue;
        if (slash == std::string::npos) return g->transform();
        if (eng::Transform* t = g->transform()->Find(path.substr(slash + 1))) return t;
      }
      from = slash == std::string::npos ? std::string::npos : slash + 1;
    }
    return nullptr;
  }
  static GuideManager* guide() { return GuideManager::inst.get(); }
  // Read from the marks: asking the manager would make the step the one analytics go to.
  static bool Finished(GUIDE_ID id) { return guide()->guideMarks()[static_cast<size_t>(id)] == '1'; }
  static eng::GameObject* arrow() { return guide()->_objGuideArrow.get(); }
  // Ticks until the arrow stands over `target`; false after `seconds`.
  static bool UntilArrowOver(const eng::Transform* target, float seconds = 3) {
    return PlayUntil(seconds, [&] {
      return arrow()->activeInHierarchy() &&
             glm::distance(arrow()->transform()->position(), target->position()) < 1e-3f;
    });
  }
  static void StandOn(const eng::Transform* place) { ParkPlayer::inst->transform()->SetPosition(place->position()); }
  std::vector<int> Reported(const std::string& name) const {
    std::vector<int> ids;
    for (const auto& [n, params] : sent)
      if (n == name) ids.push_back(params["guide_id"].get<int>());
    return ids;
  }

  std::vector<RecordingAnalytics::Event> sent;
};

}  // namespace

TEST_F(GuidePark, ANewPlayerIsLedFromTheTollMoneyToTheFirstRide) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  eng::Engine::Tick();
  GamingCenter::inst->EnterGame();
  Play(1);
  ASSERT_TRUE(GamingCenter::isIdleMode());
  ASSERT_TRUE(ParkPlayer::inst && guide() && guide()->_matrix4Guide);
  eng::Transform* hub = guide()->_matrix4Guide->transform();
  eng::Transform* gateUnlocker = Find("ParkWild/Slots/Slot101/Unlocker");
  eng::Transform* seat = Find("ParkWild/Slots/Slot101/Entrance/Gate0/Booth/Sit");
  eng::Transform* ride1Unlocker = Find("ParkWild/Slots/Slot201/Unlocker");
  ASSERT_TRUE(gateUnlocker && seat && ride1Unlocker);
  auto model = BusParkModel::inst();

  // A bus's toll lies in the hub.
  guide()->_matrix4Guide->AddBatchMoney(120, true);
  ASSERT_TRUE(PlayUntil(3, [&] { return arrow()->activeInHierarchy(); }));
  StandOn(hub);
  ASSERT_TRUE(PlayUntil(5, [&] { return model->money() >= 120; })) << "the notes fly to the avatar";

  ASSERT_TRUE(UntilArrowOver(gateUnlocker)) << "enough money for the entrance";
  StandOn(gateUnlocker);
  ASSERT_TRUE(PlayUntil(6, [&] { return model->HasRidesUnlocked(101); }));

  ASSERT_TRUE(UntilArrowOver(seat)) << "then sit at the gate";
  StandOn(seat);
  ASSERT_TRUE(PlayUntil(3, [&] { return Finished(GUIDE_ID::SIT_GATE); })) << "sitting down finishes it";

  model->AddMoney(300);
  ASSERT_TRUE(UntilArrowOver(ride1Unlocker)) << "the first ride once it is affordable";
  StandOn(ride1Unlocker);
  ASSERT_TRUE(PlayUntil(8, [&] { return model->HasRidesUnlocked(201); }));
  ASSERT_TRUE(PlayUntil(8, [&] { return Finished(GUIDE_ID::VIEW_R1); })) << "and a look at it";
  EXPECT_FALSE(ParkPlayer::inst->isLocked(BreakJoyStickType::GUIDE));
  EXPECT_EQ(CamFollower::inst->player.get(), ParkPlayer::inst->gameObject());

  EXPECT_EQ(eng::Prefs::GetString("guide_mark", ""), "1111000001000001");
  const std::vector<int> steps{1, 2, 15, 3, 9};
  EXPECT_EQ(Reported("guide_begin"), steps);
  EXPECT_EQ(Reported("guide_end"), steps);
}
