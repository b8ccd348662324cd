#pragma once
// A small park: helpers that build the avatar with its joystick, carried stack and investing
// object, slots with their unlockers and the notes' pool in whatever engine a test has started;
// and a fixture on the virtual clock with flat ground, a fresh park model in its own save and
// the UI root (its timers show the investing object).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/ObjectPooler.h"
#include "core/ZellTags.h"
#include "park/BusParkModel.h"
#include "park/CheckInSlot.h"
#include "park/MoneyGun.h"
#include "park/MoneyItem.h"
#include "park/ParkCFO.h"
#include "park/ParkPlayer.h"
#include "park/PlayerMoneyStacker.h"
#include "park/RidesSlot.h"
#include "park/SlotBase.h"
#include "park/SlotUnlockerProbe.h"
#include "park/StaffUnlockProbe.h"
#include "platform/anim/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UIRoot.h"

// Replaces a model singleton with a newly made one, as a new process would have.
struct ModelTestAccess {
  template <class T>
  static void Fresh() {
    *T::inst() = T();
  }
};

// Builds the park's pieces in whatever engine the test has started.
struct ParkScene {
  static constexpr float DT = 1.0f / 60.0f;
  static constexpr eng::Vec2 STICK_AT{270, 300};

  // A fresh park model and the notes' pool.
  static void FreshPark() {
    ModelTestAccess::Fresh<BusParkModel>();
    BusParkModel::inst()->Init();
    MakeMoneyPool();
  }

  static eng::GameObject* Box(const std::string& name, const eng::Vec3& pos, const eng::Vec3& size, bool trigger,
                              eng::Transform* parent = nullptr) {
    eng::GameObject* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(pos);
    auto* c = g->AddComponent<eng::BoxCollider>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    return g;
  }

  // The notes' pool, as the scene holds it, over a plain note.
  static void MakeMoneyPool() {
    eng::GameObject* note = eng::GameObject::Create("MoneyNote");
    note->SetActive(false);
    note->AddComponent<MoneyItem>();
    eng::GameObject* g = eng::GameObject::Create("ObjectPooler");
    g->SetActive(false);
    auto* pooler = g->AddComponent<ObjectPooler>();
    Pool pool;
    pool.tag = "Money";
    pool.objTemplate = note;
    pool.size = 40;
    pooler->pools.push_back(pool);
    g->SetActive(true);
  }

  // The avatar at `pos`: character controller, joystick, carried stack, and the investing object
  // (hidden until the avatar stands still) with its trigger, money gun and payment settings.
  ParkPlayer* MakePlayer(const eng::Vec3& pos, float delayUseCFO = 0.3f) {
    eng::GameObject* stickObj = eng::GameObject::Create("Joystick");
    stick = stickObj->AddComponent<eng::Joystick>();

    eng::GameObject* root = eng::GameObject::Create("ParkPlayer");
    root->SetActive(false);
    root->tag = ZellTags::Player;
    root->transform()->SetPosition(pos);
    auto* cc = root->AddComponent<eng::CharacterController>();

    eng::GameObject* cfoObj = eng::GameObject::Create("CFO", root->transform());
    cfoObj->SetActive(false);
    auto* sphere = cfoObj->AddComponent<eng::SphereCollider>();
    sphere->SetRadius(0.8f);
    sphere->SetTrigger(true);
    cfoObj->AddComponent<MoneyGun>();
    cfo = cfoObj->AddComponent<ParkCFO>();
    cfo->_pps = 100;
    cfo->_maxPayDuration = 2;

    eng::GameObject* stackObj = eng::GameObject::Create("Stack", root->transform());
    stackObj->transform()->SetLocalPosition({0, 1, -0.6f});
    auto* stack = stackObj->AddComponent<PlayerMoneyStacker>();

    player = root->AddComponent<ParkPlayer>();
    player->_stick = stick;
    player->_objJoystick = stickObj;
    player->_desireSpeed = 6;
    player->_objCFO = cfoObj;
    player->_delayUseCFO = delayUseCFO;
    player->_controller = cc;
    player->_moneyStack = stack;
    root->SetActive(true);
    player->WorkingInPark();
    return player;
  }

  // A finger on the stick pushed by `share` of its radius towards `dir` (x right, y up).
  void Push(eng::Vec2 dir, float share) {
    eng::Input::FingerDown(0, STICK_AT);
    eng::Engine::Tick();
    eng::Input::FingerMove(0, STICK_AT + glm::normalize(dir) * share * stick->radiusPixels());
    eng::Engine::Tick();
  }
  void Lift() {
    eng::Input::FingerUp(0, STICK_AT);
    eng::Engine::Tick();
  }

  // A slot numbered `num` at `pos` with a money unlocker (or a staff unlocker) on the ground.
  template <class Slot = SlotBase>
  Slot* MakeSlot(int num, int cost, const std::string& pre, const eng::Vec3& pos, bool staff = false) {
    eng::GameObject* root = eng::GameObject::Create("Slot" + std::to_string(num));
    root->SetActive(false);
    root->transform()->SetPosition(pos);
    eng::GameObject* host = eng::GameObject::Create("Host", root->transform());
    eng::GameObject* unlocker = Box("Unlocker", {0, 0.5f, 0}, {2, 1, 2}, true, root->transform());
    if (staff) {
      unlocker->AddComponent<StaffUnlockProbe>();
    } else {
      auto* probe = unlocker->AddComponent<SlotUnlockerProbe>();
      probe->zellTag = ZellTags::Investment;
    }
    auto* slot = root->AddComponent<Slot>();
    slot->_objHost = host;
    slot->_objUnlocker = unlocker;
    slot->_info.numSlot = num;
    slot->_info.cost = cost;
    slot->_info.strPreSlots = pre;
    root->SetActive(true);
    return slot;
  }

  static void Play(float seconds) { eng::Engine::TickFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  eng::Joystick* stick = nullptr;
  ParkPlayer* player = nullptr;
  ParkCFO* cfo = nullptr;
};

struct ParkFixture : ::testing::Test, ParkScene {
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _dir = std::filesystem::temp_directory_path() /
           ("ff_slots_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(DT));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Paths::SetPersistentDir(_dir);
    ASSERT_TRUE(eng::Prefs::Open(_dir / "prefs.db"));
    eng::Random::Seed(3);
    eng::UIRoot::inst();
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200}, false);
    FreshPark();
  }
  void TearDown() override {
    eng::Input::Clear();
    eng::Engine::Shutdown();
    eng::Prefs::Close();
    std::filesystem::remove_all(_dir);
  }

  std::filesystem::path _dir;
};
