// A picture of the guide pointing in the shipped park, rendered offscreen: the arrow bobs over the
// entrance's unlocker near the avatar, and the pointer at the avatar's feet turns towards the bus
// stop far off screen. It goes to $FF_SHOTS_DIR as park_guide.png when set (docs/ keeps it), else to the
// temporary folder.
#include "core/CamFollower.h"
#include "park/GuideCamProbe.h"
#include "park/GuideManager.h"
#include "park/ParkPlayer.h"
#include "park/PlayerGuidePointer.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "shell/GamingCenter.h"
#include "tests/scenarios/GameSceneTest.h"

namespace {

struct GuideShot : DrawnGameSceneTest {
  void SetUp() override { OpenSave("guideshot", 5); }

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

  // The scene's avatar, or one from its template where the scene has none yet.
  static ParkPlayer* Avatar() {
    if (!ParkPlayer::inst) eng::Instantiate(eng::Templates::Load("Prefabs/ParkPlayer"));
    return ParkPlayer::inst.get();
  }

  // Pixels of the guide's yellow #ffd21f (lit or shaded: the colour's direction, not its brightness)
  // within `radius` pixels of the screen point `at` (rows top to bottom in `px`).
  static int YellowNear(const std::vector<uint8_t>& px, int w, int h, eng::Vec3 at, int radius) {
    int n = 0;
    const int cx = static_cast<int>(at.x), cy = h - 1 - static_cast<int>(at.y);
    for (int y = std::max(0, cy - radius); y < std::min(h, cy + radius); ++y)
      for (int x = std::max(0, cx - radius); x < std::min(w, cx + radius); ++x) {
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        const float r = p[0], g = p[1], b = p[2], sum = r + g + b;
        if (sum < 120) continue;
        if (std::abs(r / sum - 0.514f) < 0.05f && std::abs(g / sum - 0.423f) < 0.05f && b / sum < 0.15f) ++n;
      }
    return n;
  }
};

}  // namespace

TEST_F(GuideShot, TheArrowOverATargetAndThePointerTowardsAFarOne) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  eng::Engine::Tick();
  ParkPlayer* avatar = Avatar();
  ASSERT_TRUE(avatar && GuideManager::inst && CamFollower::inst);
  eng::Transform* unlocker = Find("ParkWild/Slots/Slot101/Unlocker");
  eng::Transform* busStop = Find("ParkWild/BusStop");
  ASSERT_TRUE(unlocker && busStop);
  avatar->transform()->SetPosition(unlocker->position() + eng::Vec3(-3, 0, -6));
  CamFollower* cam = CamFollower::inst.get();
  cam->player = avatar->gameObject();
  cam->useHandleFollow = false;
  cam->Zooming(GamingCenter::inst->_arrZoomer[GamingCenter::ZOOM_PARK].get());
  Play(1);

  const eng::Vec3 at = avatar->transform()->position();
  const eng::Vec3 near = unlocker->position(), far = busStop->position();
  ASSERT_FALSE(GuideCamProbe::IsTargetInScreen(far));
  GuideManager::inst->ShowGuideArrowAt(near);
  GuideManager::inst->GuidePlayer2(far);
  Play(0.5f);
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(eng::Display::ReadPixels(px, w, h));
  EXPECT_TRUE(eng::Display::SaveScreenshot(Shot("park_guide")));

  const eng::Camera* view = eng::Camera::main();
  ASSERT_TRUE(view);
  EXPECT_GT(YellowNear(px, w, h, view->WorldToScreenPoint(near + eng::Vec3(0, 4.4f, 0)), 60), 300)
      << "the arrow shows over its target";
  const eng::Vec3 toFar = glm::normalize(eng::Vec3(far.x - at.x, 0, far.z - at.z));
  const eng::Vec3 pointerTip = at + toFar * 2.6f;
  EXPECT_GT(YellowNear(px, w, h, view->WorldToScreenPoint(pointerTip), 40), 40)
      << "the pointer at the avatar turns towards the far target";
  EXPECT_LT(YellowNear(px, w, h, view->WorldToScreenPoint(at - toFar * 2.6f), 25), 10) << "and not the other way";
}
