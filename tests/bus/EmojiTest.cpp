// Emoji effects from the game scene's own pooler, and the little components on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/AutoBackFader.h"
#include "bus/AutoShaker.h"
#include "bus/EmojiPlayer.h"
#include "bus/FacingTarget.h"
#include "bus/PathGuideLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Emoji : ::testing::Test {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(kFrame));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    // A fixed seed makes the random heights, sizes and picks the same in every run.
    eng::Random::Seed(3);
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // `player`.
    ASSERT_TRUE(EmojiPlayer::inst);
    player = EmojiPlayer::inst.get();
    eng::Engine::Tick();
  }
  void TearDown() override { eng::Engine::Shutdown(); }

  // Active effect copies whose name starts with `prefix` (copies keep their template's name).
  static std::vector<eng::GameObject*> Showing(const std::string& prefix) {
    std::vector<eng::GameObject*> out;
    // Copies waiting in the pool are inactive and do not count. The "Pop" child tells an effect
    // from other scene objects whose names begin the same way.
    for (eng::GameObject* g : eng::AllObjects())
      if (g->activeInHierarchy() && g->name.rfind(prefix, 0) == 0 && g->transform()->Find("Pop")) out.push_back(g);
    return out;
  }
  // The half rounds to the nearest frame: 1.05 s is 63 frames, and a quotient just below 63 would
  // otherwise be cut to 62.
  static void Play(float seconds) { eng::Engine::TickFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

  EmojiPlayer* player = nullptr;
};

}  // namespace

TEST_F(Emoji, EveryTagOfThePlayerHasARing) {
  ObjectPooler* pool = player->gameObject()->GetComponent<ObjectPooler>();
  ASSERT_NE(pool, nullptr);
  // Together with the loops below this makes 24 tags, written out by hand, so a tag newly used by
  // the player has to be added here too.
  std::vector<std::string> tags = {"sad1", "money", "heal", "unlock", "staff", "unlike0", "unlike1"};
  for (int i = 1; i <= 5; ++i) tags.push_back("good" + std::to_string(i));
  for (int i = 1; i <= 3; ++i) tags.push_back("food" + std::to_string(i));
  for (int i = 1; i <= 9; ++i) tags.push_back("Joy_" + std::to_string(i));
  for (const std::string& tag : tags) EXPECT_GT(pool->CountInPool(tag), 0u) << tag;
}

TEST_F(Emoji, SadFaceRisesAndGrowsWhereTheBusCrashed) {
  player->PlaySad(nullptr, {5, 1, 7});
  std::vector<eng::GameObject*> sad = Showing("Sad1");
  ASSERT_EQ(sad.size(), 1u);
  eng::Transform* t = sad[0]->transform();
  // The face is already there at size 0 before any tick; the growth starts from nothing.
  EXPECT_EQ(t->localScale(), eng::Vec3(0));
  Play(1.05f);
  // It has risen one unit from the y = 1 it was given, without drifting sideways.
  EXPECT_NEAR(t->position().y, 2, 1e-4f);
  EXPECT_NEAR(t->position().x, 5, 1e-4f);
  EXPECT_NEAR(t->localScale().x, 4, 1e-4f);
}

TEST_F(Emoji, ThrownOutPassengersAlternateTheInBusFaceAndAreRememberedOnce) {
  eng::GameObject* bus = eng::GameObject::Create("Bus");
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    player->PlayEmojiInBus({0, 1, 0}, bus->transform());
    // A new face is hung under the bus as its last child, so the last child is the one just
    // played.
    names.push_back(bus->transform()->GetChild(bus->transform()->childCount() - 1)->gameObject()->name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Unlike0", "Unlike1", "Unlike0"}));
  // Three faces used 0, 1 and 0, so the next one is 1.
  EXPECT_EQ(player->idxUnlikeLoop(), 1);
  // Each ring holds 4: ten faces re-take two of them, which are not remembered twice.
  for (int i = 0; i < 7; ++i) player->PlayEmojiInBus({0, 1, 0}, bus->transform());
  // Ten faces make five of each kind; each ring of 4 re-takes one, which leaves 2 × 4 = 8
  // different copies.
  EXPECT_EQ(player->inBusCount(), 8u);
  player->Reset();
  EXPECT_EQ(player->inBusCount(), 0u);
}

TEST_F(Emoji, InBusFaceRisesBetweenThreeAndSixAboveThePassenger) {
  eng::GameObject* bus = eng::GameObject::Create("Bus");
  // The height of the rise is random, so several faces are tried against the same bounds.
  for (int i = 0; i < 6; ++i) {
    player->PlayEmojiInBus({0, 1, 0}, bus->transform());
    eng::Transform* face = bus->transform()->GetChild(bus->transform()->childCount() - 1);
    EXPECT_NEAR(face->position().y, 3, 1e-4f) << "placed 2 above the passenger";
    Play(0.55f);
    // The passenger is at y = 1, so three to six above it means an end between 4 and 7.
    EXPECT_GE(face->position().y, 4 - 1e-4f);
    EXPECT_LE(face->position().y, 7 + 1e-4f);
    EXPECT_NEAR(face->localScale().x, 1.5f, 1e-4f);
  }
}

TEST_F(Emoji, DestroyingTheBusWhileAFaceRisesLeavesItInTheScene) {
  eng::GameObject* bus = eng::GameObject::Create("Bus");
  bus->transform()->SetPosition({10, 0, 0});
  player->PlayEmojiInBus({10, 1, 0}, bus->transform());
  // The weak reference turns null if the face is destroyed, which the check below relies on; a
  // plain pointer would be left dangling.
  eng::Ref<eng::GameObject> face = bus->transform()->GetChild(0)->gameObject();
  // The face needs up to 0.55 s to finish its rise, so at this point it is still moving.
  Play(0.2f);
  const eng::Vec3 where = face->transform()->position();
  bus->SetActive(false);
  // This has to come before the bus is destroyed: a face that is still a child of the bus would be
  // destroyed with it.
  player->OnBusDestory();
  eng::Destroy(bus);
  eng::Engine::Tick();
  ASSERT_TRUE(face) << "the face went with the bus";
  EXPECT_EQ(face->transform()->parent(), nullptr);
  EXPECT_NEAR(face->transform()->position().x, where.x, 1e-3f);
  // The face keeps its place in the world when it loses its parent. Its height may only have
  // grown, since the rise can go on.
  EXPECT_GE(face->transform()->position().y, where.y - 1e-3f);
}

TEST_F(Emoji, IconsStandWhereTheyAreAsked) {
  player->PlayUnlock({1, 0, 2});
  player->PlayStaffUnlock({3, 0, 4});
  player->PlayMoney({5, 0, 6});
  // The copy is read by index below, so an empty list must stop the test here.
  ASSERT_EQ(Showing("Unlock").size(), 1u);
  // Each icon has its own lift and size: an unlock stands 3 above the given point, a staff unlock
  // 1 above it, and money right on it.
  EXPECT_EQ(Showing("Unlock")[0]->transform()->position(), eng::Vec3(1, 3, 2));
  EXPECT_EQ(Showing("Unlock")[0]->transform()->localScale(), eng::Vec3(7.5f));
  EXPECT_EQ(Showing("Staff")[0]->transform()->position(), eng::Vec3(3, 1, 4));
  EXPECT_EQ(Showing("Staff")[0]->transform()->localScale(), eng::Vec3(2));
  EXPECT_EQ(Showing("Money")[0]->transform()->position(), eng::Vec3(5, 0, 6));
  // The height of a heal is random between 0 and 3, so five are played to try the bounds.
  for (int i = 0; i < 5; ++i) player->PlayHeal({0, 0, 0});
  for (eng::GameObject* heal : Showing("Heal")) {
    EXPECT_GE(heal->transform()->position().y, 0);
    EXPECT_LE(heal->transform()->position().y, 3);
  }
}

TEST_F(Emoji, JoyShowsOnlyForATouristOnScreen) {
  eng::Camera* cam = eng::Camera::main();
  ASSERT_NE(cam, nullptr);
  cam->transform()->SetPosition({0, 20, -20});
  // From 20 up and 20 back, a pitch of 45 degrees looks straight at the origin, which puts `ahead`
  // in the middle of the picture.
  cam->transform()->SetRotation(eng::Euler(45, 0, 0));
  const eng::Vec3 ahead(0, 0, 0);
  ASSERT_TRUE(EmojiPlayer::IsInScreen(ahead));
  EXPECT_FALSE(EmojiPlayer::IsInScreen({0, 0, -60})) << "behind the camera";
  EXPECT_FALSE(EmojiPlayer::IsInScreen({200, 0, 0})) << "far to the side";
  // The visible part stops a tenth short of every edge.
  const eng::Vec3 nearEdge =
      cam->ScreenToWorldPoint(eng::Vec3(eng::Screen::width * 0.05f, eng::Screen::height * 0.5f, 28));
  // The point lies at 5% of the width, on screen but inside the margin of a tenth. Its depth of 28
  // is about the camera's distance to the origin, the root of 800.
  EXPECT_FALSE(EmojiPlayer::IsInScreen(nearEdge));

  player->PlayJoyRdmInScreen({0, 0, -60});
  player->PlayJoyRdmInScreen({200, 0, 0});
  EXPECT_TRUE(Showing("Joy_").empty());
  player->PlayJoyRdmInScreen(ahead);
  ASSERT_EQ(Showing("Joy_").size(), 1u);
  eng::Transform* joy = Showing("Joy_")[0]->transform();
  // Both the size and the height are random, so only their ranges can be checked.
  EXPECT_GE(joy->localScale().x, 1);
  EXPECT_LE(joy->localScale().x, 2);
  Play(0.4f);
  EXPECT_GE(joy->position().y, 3 - 1e-4f);
  EXPECT_LE(joy->position().y, 6 + 1e-4f);
}

TEST_F(Emoji, BackFaderPopsInAndOutAndComesBackFromThePool) {
  eng::GameObject* fx = eng::GameObject::Create("Fx");
  // The object is inactive while its scale and duration are set, because the fader takes its scale
  // at activation as the size to grow to.
  fx->SetActive(false);
  fx->transform()->SetLocalScale(eng::Vec3(2));
  auto* fader = fx->AddComponent<AutoBackFader>();
  fader->_duration = 0.2f;
  fx->SetActive(true);
  // Activation alone brings the scale to 0, so the effect does not show at full size for a frame.
  EXPECT_EQ(fx->transform()->localScale(), eng::Vec3(0));
  Play(0.2f);
  const float atTurn = fx->transform()->localScale().x;
  EXPECT_GT(atTurn, 1.0f);
  // The shrink starts at 0.2 s, before the pop-in would have ended at 0.33 s, and is over by
  // 0.53 s; waiting for the pop-in it would still be going at 0.86 s.
  Play(0.25f);
  EXPECT_LT(fx->transform()->localScale().x, 1.9f);
  Play(0.1f);
  EXPECT_NEAR(fx->transform()->localScale().x, 0, 1e-4f);
  // Taken again from a ring: it grows back to its own size, not to the nothing it shrank to.
  fx->SetActive(false);
  fx->SetActive(true);
  Play(0.2f);
  EXPECT_GT(fx->transform()->localScale().x, 1.0f);
  // The size is remembered from the first activation. Reading it again on reuse would take the 0
  // left by the shrink, and the effect would stay invisible.
  EXPECT_EQ(fader->targetValue(), eng::Vec3(2));
}

TEST_F(Emoji, ShakerSwingsAboutTheForwardAxisBackAndForth) {
  eng::GameObject* fx = eng::GameObject::Create("Fx");
  // Inactive until the range and duration are set, since the swing begins at activation.
  fx->SetActive(false);
  auto* shaker = fx->AddComponent<AutoShaker>();
  shaker->_range = {20, -20};
  shaker->_dur = 0.5f;
  fx->SetActive(true);
  // Reads the swing back from where the local up axis points. A turn by a about the forward axis
  // moves up to (-sin a, cos a), so at 20 degrees up is about (-0.34, 0.94) and atan2(0.34, 0.94)
  // gives 20 again.
  auto angle = [&] {
    const eng::Vec3 up = fx->transform()->localRotation() * eng::Vec3(0, 1, 0);
    return glm::degrees(std::atan2(-up.x, up.y));
  };
  // The swing starts at the second value of the range, before any tick, and reaches the first
  // after 0.5 s.
  EXPECT_NEAR(angle(), -20, 1e-3f);
  Play(0.5f);
  // The wider tolerance covers a turning point that falls slightly off the frame that is measured.
  EXPECT_NEAR(angle(), 20, 0.5f);
  Play(0.5f);
  EXPECT_NEAR(angle(), -20, 0.5f);
  EXPECT_TRUE(shaker->isShaking());
  const eng::Vec3 fwd = fx->transform()->localRotation() * eng::Vec3(0, 0, 1);
  EXPECT_NEAR(fwd.z, 1, 1e-4f) << "the swing stays about the forward axis";
}

TEST_F(Emoji, FacingTargetLooksAtItsTargetAfterTheUpdates) {
  eng::GameObject* target = eng::GameObject::Create("Target");
  target->transform()->SetPosition({10, 0, 0});
  eng::GameObject* face = eng::GameObject::Create("Face");
  face->AddComponent<FacingTarget>()->_tag = target;
  eng::Engine::Tick();
  const eng::Vec3 fwd = face->transform()->forward();
  EXPECT_NEAR(fwd.x, 1, 1e-4f);
  // The target moves between ticks, and a single tick has to be enough to face it again.
  target->transform()->SetPosition({0, 0, -10});
  eng::Engine::Tick();
  EXPECT_NEAR(face->transform()->forward().z, -1, 1e-4f);
  eng::Destroy(target);
  eng::Engine::TickFrames(2);  // a gone target leaves the facing as it was
  EXPECT_NEAR(face->transform()->forward().z, -1, 1e-4f);
}

TEST_F(Emoji, GuideLineTakesExactlyThePointsGiven) {
  eng::GameObject* g = eng::GameObject::Create("Guide");
  auto* line = g->AddComponent<eng::LineRenderer>();
  auto* guide = g->AddComponent<PathGuideLine>();
  guide->_renderLine = line;
  guide->UpdateGuideLine({{0, 0, 0}, {0, 0, 5}, {3, 0, 9}});
  ASSERT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(2), eng::Vec3(3, 0, 9));
  // A shorter path must also shrink the line; points left over from the three before would still
  // be drawn.
  guide->UpdateGuideLine({{1, 0, 1}});
  ASSERT_EQ(line->positionCount(), 1);
  EXPECT_EQ(line->GetPosition(0), eng::Vec3(1, 0, 1));
}

TEST_F(Emoji, EffectTemplatesCheckClean) {
  // Only problems that mention "Emoji" fail here; those of other content are passed over.
  for (const std::string& problem : eng::CheckContent()) EXPECT_EQ(problem.find("Emoji"), std::string::npos) << problem;
}
