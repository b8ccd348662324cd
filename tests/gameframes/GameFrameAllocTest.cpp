// Frames of real game play allocate nothing in the game's code: the shipped scene and levels,
// with their real material and object names (many longer than a string keeps inline), and the
// crash of a full bus and what follows it until the bus is back on the road. Counted with a replaced
// operator new around the engine's frame only: the bot at the wheel keeps its own books and is
// not the game. Frames that write the store or make an analytics event may allocate and are left
// out, as --stats keeps them apart. The frames are drawn by the null renderer: what the graphics
// driver allocates is not ours to count. The park cases play a park late in the game, every ride
// open.
#include <algorithm>
#include <functional>

#include "app/bot/ParkBot.h"
#include "app/bot/UITapper.h"
#include "bus/ExpressCar.h"
#include "core/EmbeddedAssetHub.h"
#include "core/PrefsDef.h"
#include "park/BusParkModel.h"
#include "park/Conductor.h"
#include "park/ConductorSit.h"
#include "park/FakeTouristSpawner.h"
#include "park/MoneyMatrix.h"
#include "park/ParkPlayer.h"
#include "park/RidesManager.h"
#include "park/Tourist.h"
#include "park/TouristActor.h"
#include "park/TouristData.h"
#include "platform/core/CountingNew.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Haptics.h"
#include "services/AnalysticsUtil.h"
#include "shell/GameType.h"
#include "shell/GamingCenter.h"
#include "tests/scenarios/GameSceneTest.h"
#include "tests/support/AllocTrace.h"
#include "ui/UIDollarCom.h"
#include "ui/WindowManager.h"

namespace {

struct GameFrames : GameSceneTest {
  void SetUp() override {
    OpenSave("gameframes", 3);
    ASSERT_EQ(eng::Display::Open({.headless = true, .draw = false}), eng::DisplayKind::Null);
    eng::Haptics::Open(false);  // as the game opens its devices
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  }

  struct Counted {
    long allocations = 0;
    int frames = 0, skipped = 0;
    std::string stacks;  // where the first allocations came from
  };
  // Plays `frames` frames (fewer once `on` turns false), `before` run ahead of each outside the
  // count, and counts the engine frames' allocations, leaving out the frames that save or make
  // an analytics event.
  static Counted Count(
      int frames, const std::function<void()>& before = [] {}, const std::function<bool()>& on = [] { return true; }) {
    Counted c;
    AllocTrace::Start();
    AllocTrace::Stop();
    for (int i = 0; i < frames && on(); ++i) {
      before();
      const long writes = eng::Prefs::Writes(), events = AnalysticsUtil::eventsMade();
      static AllocTrace::Mark mark;
      AllocTrace::Save(mark);
      const long start = eng::HeapCount::allocations();
      AllocTrace::Resume();
      eng::Engine::Tick();
      AllocTrace::Stop();
      const long made = eng::HeapCount::allocations() - start;
      if (!on()) break;  // the frame that ends the stretch is not part of it
      if (eng::Prefs::Writes() != writes || AnalysticsUtil::eventsMade() != events) {
        ++c.skipped;
        AllocTrace::Restore(mark);
        continue;
      }
      c.allocations += made;
      ++c.frames;
    }
    if (c.allocations > 0) c.stacks = AllocTrace::Report();
    return c;
  }

  static void UnlockEverySlot() {
    BusParkModel* model = BusParkModel::inst();
    for (int slot : {101, 201, 301, 401, 501, 601, 701, 102, 202, 302, 402, 502, 602, 702, 901})
      model->UnlockRidesSlot(model->FetchRidesInst(slot));
    model->SaveRides();
  }
  static void EnterLateGamePark() {
    UnlockEverySlot();
    GamingCenter::inst->EnterGame();
    eng::Engine::Tick();
    GamingCenter::inst->JoinIdle(0);
  }

  // Names longer than a string keeps inline, on objects in play or on a drawn material.
  static bool LongNamesInPlay() {
    const auto& objects = eng::World::Get().objects;
    return std::any_of(
               objects.begin(), objects.end(),
               [](eng::GameObject* g) { return !g->isTemplate() && g->activeInHierarchy() && g->name.size() > 15; }) ||
           std::any_of(eng::MeshRenderer::All().begin(), eng::MeshRenderer::All().end(), [](eng::MeshRenderer* r) {
             return r->sharedMaterial() && r->sharedMaterial()->name.size() > 15;
           });
  }
};

TEST_F(GameFrames, SteadyBusPlayAllocatesNothing) {
  GamingCenter::inst->EnterGame();  // a new player: the bus first, the park put away
  eng::Engine::Tick();
  for (int lv : {3, 12, 21}) {
    Start(lv);
    ASSERT_TRUE(car()) << "level " << lv;
    auto drive = [this] { driver.Drive(); };
    Count(240, drive);  // the level's first seconds and a first stop: lists, caches and pools reach their size
    ASSERT_TRUE(LongNamesInPlay()) << "level " << lv << " has nothing in play with a long name";
    const float from = car()->distance();
    const Counted c = Count(900, drive);
    EXPECT_EQ(c.allocations, 0) << "allocations in " << c.frames << " frames of level " << lv << ":\n" << c.stacks;
    EXPECT_GT(c.frames, 800) << "level " << lv << ": most frames neither save nor report";
    EXPECT_GT(car()->distance() - from, 30) << "the bus drove on level " << lv;
  }
}

TEST_F(GameFrames, TheCrashAftermathAllocatesNothingAfterItsFirstFrame) {
  GamingCenter::inst->EnterGame();
  eng::Engine::Tick();
  Start(21);
  Hold();
  ASSERT_TRUE(PlayUntil(60, [] { return car() && car()->isCrashed(); })) << "the bus held on without a crash";
  Release();
  eng::Engine::Tick();  // the crash frame itself may take ragdolls and effects from their pools
  // Until two seconds after the recovery, which refits the crashed bus instead of building one.
  ExpressCar* crashed = car();
  int recovered = 0;
  const Counted c = Count(
      600, [&] { recovered += car() && !car()->isCrashed() ? 1 : 0; }, [&] { return recovered < 120; });
  EXPECT_EQ(c.allocations, 0) << "allocations in the " << c.frames << " frames after the crash:\n" << c.stacks;
  EXPECT_GT(c.frames, 60 + 120) << "the crash lasted a second at least, and the bus was back for two";
  EXPECT_EQ(car(), crashed);
}

// Fake visitors peep in at the entrance wave after wave; each wave reuses those of the last.
TEST_F(GameFrames, FakeVisitorsComeAndGoWithoutAllocating) {
  GamingCenter::inst->EnterGame();
  eng::Engine::Tick();
  GamingCenter::inst->JoinIdle(0);
  auto* spawner = eng::FindObjectOfType<FakeTouristSpawner>();
  ASSERT_NE(spawner, nullptr);
  Count(60 * 60);  // the first waves come and go
  int sent = 0, alive = spawner->cntAlive();
  const Counted c = Count(90 * 60, [&] {
    sent += std::max(0, spawner->cntAlive() - alive);
    alive = spawner->cntAlive();
  });
  EXPECT_EQ(c.allocations, 0) << "allocations in " << c.frames << " park frames:\n" << c.stacks;
  EXPECT_GE(sent, 4) << "waves came while counting";
}

TEST_F(GameFrames, TheBusyParkAllocatesNothing) {
  EnterLateGamePark();
  AllParkStaffOnDuty();
  RidesManager::inst->SetEndlessMode(true);  // nobody is ever done, so the crowd keeps its size
  Tourist::cntMoneyInit = 100000;
  const eng::Vec3 spawn = eng::FindByName("Spawn")->transform()->position();
  for (int i = 0; i < 30; ++i) {
    eng::GameObject* obj =
        eng::Instantiate(EmbeddedAssetHub::inst->objTourist.Get(),
                         spawn + eng::Vec3(0.8f * float(i % 6), 0, -0.8f * float(i / 6)), eng::Quat(1, 0, 0, 0));
    obj->GetComponent<Tourist>()->Init(nullptr);
    obj->GetComponent<Tourist>()->outlook()->InitOutlook();
  }
  ParkBot bot(1e6f);
  UITapper tap;
  auto walk = [&] {
    if (!tap.Step()) bot.Step(tap);
  };
  Count(90 * 60, walk);  // the crowd reaches every part of its round; the avatar collects and invests
  const int collected = bot.collected();
  const Counted c = Count(1200, walk);
  EXPECT_EQ(c.allocations, 0) << "allocations in " << c.frames << " park frames:\n" << c.stacks;
  EXPECT_EQ(Tourist::lstAllTourists().size(), 30u);
  int riding = 0;
  for (auto& t : Tourist::lstAllTourists()) riding += t->isEnjoyRides() ? 1 : 0;
  EXPECT_GT(riding, 0) << "visitors are on the rides";
  EXPECT_GT(bot.collected(), collected) << "the avatar collected money notes";
}

}  // namespace

// The game started as a player starts it, through its real screens, into a park late in the game
// with visitors inside: the park HUD is up.
struct BootedPark : GameFrames {
  void SetUp() override {
    OpenSave("gameframes_park", 4);
    eng::Paths::SetPersistentDir(saveDir);
    ASSERT_EQ(eng::Display::Open({.headless = true, .draw = false}), eng::DisplayKind::Null);
    eng::Haptics::Open(false);
    eng::Prefs::SetInt("cur_lv", 12);
    eng::Prefs::SetInt(PrefsDef::GAME_TYPE, static_cast<int>(GameType::IDLE));
    BusParkModel* model = BusParkModel::inst();
    model->Init();
    UnlockEverySlot();
    for (int i = 0; i < 20; ++i) {
      auto record = model->ApplyTouristData();
      record->markToured = 1;  // inside
      record->money = 100000;  // never done
    }
    model->SaveTouristData();
    ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
    ASSERT_TRUE(PlayUntil(30, [] { return WindowManager::IsOpened(WindowId::IDLE_MAIN); })) << "the park opened";
  }
};

// The avatar empties one full hub after another under the park HUD: a hundred notes fly at a time
// and the HUD's counter rolls to each new balance as they land, while the other hubs stay full.
TEST_F(BootedPark, CollectingFullHubsUnderTheParkHudAllocatesNothing) {
  std::vector<MoneyMatrix*> hubs;
  for (eng::GameObject* g : eng::World::Get().objects)
    if (auto* hub = g->isTemplate() || !g->activeInHierarchy() ? nullptr : g->GetComponent<MoneyMatrix>())
      hubs.push_back(hub);
  ASSERT_GE(hubs.size(), 7u);
  for (MoneyMatrix* hub : hubs) hub->AddBatchMoney(5 * (hub->cntMax() + 20), false);  // more than a full grid
  ASSERT_FALSE(UIDollarCom::lstDiamondCom.empty()) << "the park HUD shows the money";
  UIDollarCom* hud = UIDollarCom::lstDiamondCom.front();
  ASSERT_NE(ParkPlayer::inst, nullptr);

  // Every second and a half the avatar steps onto the next hub, filled again while it was away.
  size_t next = 0;
  int frame = 0, rolls = 0;
  std::string shown = hud->text();
  auto collect = [&] {
    if (frame++ % 90 == 0) {
      MoneyMatrix* hub = hubs[next++ % hubs.size()];
      if (hub->cntShown() < hub->cntMax()) hub->AddBatchMoney(5 * (hub->cntMax() - hub->cntShown()), false);
      ParkPlayer::inst->Teleport(hub->transform());
    }
    if (const std::string now = hud->text(); now != shown) {
      shown = now;
      ++rolls;
    }
  };
  const int laps = static_cast<int>(hubs.size()) * 90;
  Count(60 * 60, collect);  // the first landing of each kind; the fake visitors' first waves
  const int from = BusParkModel::inst()->money(), rollsBefore = rolls;
  const Counted c = Count(2 * laps, collect);
  EXPECT_EQ(c.allocations, 0) << "allocations in " << c.frames << " park frames:\n" << c.stacks;
  EXPECT_GT(BusParkModel::inst()->money() - from, 5 * hubs.front()->cntMax() * static_cast<int>(hubs.size()))
      << "more than a full grid of every hub landed on the balance";
  EXPECT_GT(rolls - rollsBefore, 100) << "the HUD's counter rolled as they landed";
}
