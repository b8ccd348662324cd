#pragma once
// A corner of the park on the virtual clock: a fresh save in its own folder, a fresh park model,
// the "Money" pool filled from the shipped note template, and helpers to put down hubs, stacks
// and a collector that walks (as a kinematic body, so the physics engine reports the trigger).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/MsgType.h"
#include "core/ObjectPooler.h"
#include "core/ObjectTag.h"
#include "core/ZellTags.h"
#include "park/BusParkModel.h"
#include "park/MoneyItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Analytics.h"
#include "services/AnalysticsUtil.h"
#include "tests/support/RecordingAnalytics.h"

// Replaces the park model with a newly made one, as a new process would have.
struct ModelTestAccess {
  static void Fresh() { *BusParkModel::inst() = BusParkModel(); }
};

// Walks its kinematic body towards `target` at `speed` units a second, one physics step at a time.
class Walker : public eng::Component {
 public:
  eng::Vec3 target{0};
  float speed = 4;
  void FixedUpdate() override {
    const eng::Vec3 p = transform()->position();
    const eng::Vec3 next = eng::MoveTowards(p, target, speed * eng::Time::fixedDeltaTime);
    gameObject()->GetComponent<eng::Rigidbody>()->MovePosition(next);
  }
};

struct MoneyFixture : ::testing::Test {
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("ff_money_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::Paths::SetPersistentDir(dir / "persistent");
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(kFrame));
    eng::Random::Seed(7);
    eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&events));
    AnalysticsUtil::Init();
    FreshModel();
  }
  void TearDown() override {
    eng::Engine::Shutdown();
    AnalysticsUtil::ResetStatics();
    eng::Analytics::SetService(nullptr);
    MsgType::MONEY_CHANGE = nullptr;
    MsgType::MONEY_SUCKED = nullptr;
    MsgType::ROBOT_MONEY_CHANGE = nullptr;
    eng::Prefs::Close();
    std::filesystem::remove_all(dir);
  }

  static BusParkModel& Model() { return *BusParkModel::inst(); }
  // A new process's model, loaded from what the store holds.
  static void FreshModel() {
    ModelTestAccess::Fresh();
    Model().Init();
  }

  // The registered pooler with `size` notes made in advance.
  static ObjectPooler* MoneyPool(int size) {
    eng::GameObject* host = eng::GameObject::Create("MoneyPooler");
    host->SetActive(false);
    auto* pooler = host->AddComponent<ObjectPooler>();
    pooler->pools = {{ObjectTag::MONEY, {"Prefabs/Money"}, {}, size}};
    host->SetActive(true);
    return pooler;
  }

  // A copy of the object authored by `json`, as a template in a content file would be.
  static eng::GameObject* Authored(const std::string& json, const eng::Vec3& pos = eng::Vec3(0)) {
    eng::GameObject* tmpl = eng::Templates::Parse(json, "MoneyTest.json");
    return eng::Instantiate(tmpl, pos, eng::Quat(1, 0, 0, 0));
  }

  // The avatar's collecting volume: tagged "Sucker", a kinematic body that walks.
  static Walker* Collector(const eng::Vec3& pos) {
    eng::GameObject* g = eng::GameObject::Create("Sucker");
    g->tag = ZellTags::Sucker;
    g->transform()->SetPosition(pos);
    g->AddComponent<eng::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
    g->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    auto* w = g->AddComponent<Walker>();
    w->target = pos;
    return w;
  }

  static bool PlayUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  static void Play(float seconds) { eng::Engine::TickFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Notes out of the pool and showing.
  static int ActiveNotes() {
    int n = 0;
    for (eng::GameObject* g : eng::AllObjects())
      if (g->activeInHierarchy() && g->GetComponent<MoneyItem>()) ++n;
    return n;
  }
  static int Flying() {
    int n = 0;
    for (eng::GameObject* g : eng::AllObjects())
      if (auto* m = g->GetComponent<MoneyItem>(); m && g->activeInHierarchy() && m->isFlying2Sucker()) ++n;
    return n;
  }

  std::filesystem::path dir;
  std::vector<RecordingAnalytics::Event> events;
};
