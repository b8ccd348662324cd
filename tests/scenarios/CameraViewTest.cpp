// What the bus camera shows while the bot drives the shipped levels in the game scene: how much
// of the screen's height shows the road still ahead of the bus (a row counts when any point of it
// looks down onto the road ahead), and how tall the people by the road stand on screen. The road
// ahead is found from the frame's own camera, the level's path and the road's width.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bus/PathRoute.h"
#include "bus/PathVoyager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/scenarios/GameSceneTest.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kHalfRoad = 5;

struct CameraView : DrawnGameSceneTest {
  void SetUp() override { OpenSave("cameraview", 5); }

  // The share of screen rows that look down onto the road ahead of the bus (the next 150 m).
  static float RoadAheadShare() {
    eng::Camera* cam = eng::Camera::main();
    PathRoute* route = car()->voyager()->route();
    std::vector<eng::Vec3> ahead;
    for (float d = car()->distance(); d < std::min(car()->distance() + 150, route->distance()); d += 1)
      ahead.push_back(route->GetRouteInfo(d).position);
    if (ahead.size() < 2) return 1;
    int rows = 0, total = 0;
    for (int y = 0; y < kHeight; y += 8) {
      ++total;
      for (int x = 0; x < kWidth; x += 12) {
        const eng::Ray ray = cam->ScreenPointToRay(eng::Vec2(float(x), float(kHeight - 1 - y)));
        if (ray.direction.y > -1e-3f) continue;
        const eng::Vec3 g = ray.GetPoint(-ray.origin.y / ray.direction.y);
        const bool onRoad = std::any_of(ahead.begin(), ahead.end() - 1, [&](const eng::Vec3& a) {
          const eng::Vec3 b = *(&a + 1), ab(b.x - a.x, 0, b.z - a.z), ag(g.x - a.x, 0, g.z - a.z);
          const float t = std::clamp(glm::dot(ag, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
          return glm::length(ag - ab * t) < kHalfRoad;
        });
        if (onRoad) {
          ++rows;
          break;
        }
      }
    }
    return float(rows) / float(total);
  }

  // On-screen height of a 1.6 m person standing on the pavement beside the bus.
  static float PersonPixels() {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec3 side = car()->transform()->right() * (kHalfRoad + 1.8f),
                    feet = car()->transform()->position() + side;
    return std::fabs(cam->WorldToScreenPoint(feet + eng::Vec3(0, 1.6f, 0)).y - cam->WorldToScreenPoint(feet).y);
  }
};

}  // namespace

// Levels the bot drives from start to finish. People must stand at least 40 px tall, and where the
// road runs up the screen its stretch ahead fills at least 60 % of the height. The camera keeps one
// orientation, so a stretch that runs across the screen (after a quarter turn) can only fill the
// band the road's 10 m make beside the bus, about 41 % of the height: that share is printed.
TEST_F(CameraView, TheRoadAheadFillsMostOfTheScreenAndPeopleAreLargeEnough) {
  if (eng::Display::Open({.headless = true, .width = kWidth, .height = kHeight}) != eng::DisplayKind::Offscreen)
    GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  for (int lv : {1, 3}) {
    Start(lv);
    float worstUp = 1, worstAcross = 1, person = 1e9f;
    int frames = 0, checked = 0;
    DriveUntil(90, [&] {
      if (++frames % 5 || car()->isCrashed() || car()->distance() < 15) return false;
      PathRoute* route = car()->voyager()->route();
      if (car()->distance() > route->distance() - 60) return true;  // the finish has a view of its own
      // The camera's forward on the ground.
      eng::Vec3 camForward = eng::Camera::main()->transform()->forward();
      camForward = glm::normalize(eng::Vec3(camForward.x, 0, camForward.z));
      // Up the screen: the road heads within 30 degrees of it at the bus and over the next 20 m.
      const auto upAt = [&](float ahead) {
        const eng::Vec3 heading =
            glm::normalize(route->GetRouteInfo(std::min(car()->distance() + ahead, route->distance())).facing);
        return glm::dot(heading, camForward) > std::cos(glm::radians(30.f));
      };
      const bool up = upAt(0) && upAt(10) && upAt(20);
      const float share = RoadAheadShare();
      (up ? worstUp : worstAcross) = std::min(up ? worstUp : worstAcross, share);
      checked += up;
      person = std::min(person, PersonPixels());
      return false;
    });
    std::printf(
        "level %d: road ahead fills at least %.0f %% of the height where it runs up the screen, %.0f %% where it runs "
        "across; "
        "a person stands %.0f px tall\n",
        lv, worstUp * 100, worstAcross * 100, person);
    EXPECT_GT(checked, 20) << "level " << lv;
    EXPECT_GE(worstUp, 0.6f) << "level " << lv;
    EXPECT_GE(person, 40) << "level " << lv;
  }
}
