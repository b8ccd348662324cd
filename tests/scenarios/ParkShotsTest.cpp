// Pictures of the park as the park camera sees it, rendered offscreen from the shipped game
// scene: at the avatar's start point by the entrance, in the middle of the park and at its far
// end, and the toll gate from the bus camera at the road's end. They go to $FF_SHOTS_DIR when it
// is set (docs/ keeps a set), else to the temporary folder.
#include "tests/scenarios/GameSceneTest.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "bus/PathRoute.h"
#include "core/CamFollower.h"
#include "core/CamZoomer.h"
#include "core/EmbeddedAssetHub.h"
#include "park/Conductor.h"
#include "park/ConductorSit.h"
#include "park/SlotBase.h"
#include "park/Tourist.h"
#include "park/TouristActor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {

struct ParkShots : DrawnGameSceneTest {
  void SetUp() override { OpenSave("parkshots", 7); }

  // A path from a scene root; slots leave their group when they are made, so a path through one
  // also resolves from the slot itself ("ParkWild/Slots/Slot201/Carousel" from "Slot201").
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

  // The camera where the follower puts it over `target` with the preset `zoomer` fully blended in.
  static void LookFrom(const char* zoomer, eng::Vec3 target) {
    CamFollower* cam = CamFollower::inst.get();
    ASSERT_TRUE(cam);
    eng::Transform* z = Find(std::string("CamZoomers/") + zoomer);
    ASSERT_TRUE(z);
    const CamZoomer* preset = z->gameObject()->GetComponent<CamZoomer>();
    cam->isFollower = false;  // held still for the picture
    cam->transform()->SetPosition(target + cam->offsetStandPos + preset->pos);
    cam->transform()->SetRotation(eng::Euler(cam->offsetStandRotate + preset->rot));
  }

  // The park with every slot unlocked: no unlock spots on the ground.
  static void HideUnlockers() {
    for (const auto& slot : SlotBase::allSlots())
      if (slot && slot->objUnlocker()) slot->objUnlocker()->SetActive(false);
  }

  // Saves the frame under `name`; returns how many of the rides' six accent colours show in it.
  static int Shoot(const std::string& name) {
    eng::Engine::Tick();
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(eng::Display::ReadPixels(px, w, h));
    EXPECT_TRUE(eng::Display::SaveScreenshot(Shot(name))) << name;
    static const std::array<std::array<int, 3>, 6> kAccents = {{{0xff, 0x6b, 0x6b},
                                                                {0xff, 0xd2, 0x3f},
                                                                {0x4f, 0xc3, 0xf7},
                                                                {0x7e, 0x57, 0xc2},
                                                                {0x66, 0xbb, 0x6a},
                                                                {0xff, 0x9f, 0x43}}};
    std::array<size_t, 6> hits{};
    for (size_t i = 0; i + 3 < px.size(); i += 4)
      for (size_t a = 0; a < kAccents.size(); ++a) {
        // lit or shaded, the hue stays: compare the colour's direction, not its brightness
        const float r = px[i], g = px[i + 1], b = px[i + 2], n = r + g + b;
        const float ar = kAccents[a][0], ag = kAccents[a][1], ab = kAccents[a][2], an = ar + ag + ab;
        if (n < 90) continue;
        if (std::abs(r / n - ar / an) < 0.03f && std::abs(g / n - ag / an) < 0.03f && std::abs(b / n - ab / an) < 0.03f)
          ++hits[a];
      }
    int shown = 0;
    for (size_t c : hits) shown += c > static_cast<size_t>(w * h / 400) ? 1 : 0;
    return shown;
  }
};

}  // namespace

TEST_F(ParkShots, TheParkReadsAsAThemeParkFromTheParkCamera) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  HideUnlockers();
  eng::Engine::TickFrames(30);  // the rides turn a little

  eng::Transform* start = Find("ParkWild/Centres/Centre5");
  ASSERT_TRUE(start);
  LookFrom("ZoomPark", start->position());
  EXPECT_GE(Shoot("park_overview"), 4) << "the first rides in their colours are not in view";
  LookFrom("ZoomPark", Find("ParkWild/Centres/Centre1")->position());
  EXPECT_GE(Shoot("park_middle"), 4);
  LookFrom("ZoomPark", start->position() + eng::Vec3(0, 0, 40));
  EXPECT_GE(Shoot("park_far"), 3);
}

TEST_F(ParkShots, EveryRideUpClose) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  HideUnlockers();
  eng::Engine::TickFrames(90);
  CamFollower* cam = CamFollower::inst.get();
  cam->isFollower = false;
  for (const char* ride : {"Slot201/Carousel", "Slot301/Teacups", "Slot401/Swings", "Slot501/BumperCars",
                           "Slot601/FerrisWheel", "Slot701/Coaster"}) {
    eng::Transform* t = Find(std::string("ParkWild/Slots/") + ride);
    ASSERT_TRUE(t) << ride;
    cam->transform()->SetPosition(t->position() + eng::Vec3(0, 15, -11));
    cam->transform()->SetRotation(eng::Euler(eng::Vec3(50, 0, 0)));
    const std::string name(ride);
    EXPECT_GE(Shoot("park_ride_" + name.substr(name.find('/') + 1)), 2) << ride;
  }
}

TEST_F(ParkShots, TheBusAtTheRoadsEndSeesTheTollGateAndTheEntrance) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  Start(1);
  ASSERT_TRUE(car());
  car()->Teleport(BusGameManager::inst->levelRoute()->distance() - 14);
  Play(0.5f);
  Take("park_from_the_road");
  EXPECT_GE(Shoot("park_from_the_road"), 2) << "the toll gate and the arch are not in view";
}

// Sixty visitors in the park with a conductor at every gate: they queue, pay and ride. Minutes of
// drawn frames, so it runs only when the pictures in docs/ are made again.
TEST_F(ParkShots, ABusyParkWithVisitorsQueueingAndRiding) {
  if (!std::getenv("FF_SHOTS_DIR")) GTEST_SKIP() << "set FF_SHOTS_DIR to make the busy park's picture";
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  HideUnlockers();
  eng::Engine::Tick();
  std::vector<Conductor*> staff;
  for (eng::GameObject* g : eng::World::Get().objects)
    if (auto* c = g->isTemplate() ? nullptr : g->GetComponent<Conductor>(); c && g->CompareTag("Conductor"))
      staff.push_back(c);
  for (eng::GameObject* g : eng::World::Get().objects) {
    ConductorSit* seat = g->isTemplate() ? nullptr : g->GetComponent<ConductorSit>();
    if (!seat || seat->hasConductor() || staff.empty()) continue;
    auto nearest = std::min_element(staff.begin(), staff.end(), [&](Conductor* a, Conductor* b) {
      return glm::distance(a->transform()->position(), seat->transform()->position()) <
             glm::distance(b->transform()->position(), seat->transform()->position());
    });
    seat->OnDuty(*nearest);
  }
  const eng::Vec3 spawn = Find("ParkWild/Spawn")->position();
  Tourist::cntMoneyInit = 80;
  for (int i = 0; i < 60; ++i) {
    eng::GameObject* obj =
        eng::Instantiate(EmbeddedAssetHub::inst->objTourist.Get(),
                         spawn + eng::Vec3(0.9f * (i % 10), 0, -0.9f * (i / 10)), eng::Quat(1, 0, 0, 0));
    obj->GetComponent<Tourist>()->Init(nullptr);
    obj->GetComponent<TouristActor>()->InitOutlook();
  }
  int busy = 0;
  for (int s = 0; s < 480 && busy < 32; ++s) {
    eng::Engine::TickFrames(30);
    busy = 0;
    for (const auto& t : Tourist::lstAllTourists()) busy += t && (t->queue() || t->isEnjoyRides()) ? 1 : 0;
  }
  EXPECT_GE(busy, 30) << "visitors queueing or riding";
  LookFrom("ZoomPark", Find("ParkWild/Centres/Centre1")->position() + eng::Vec3(0, 0, -8));
  EXPECT_GE(Shoot("park_busy"), 3);
}
