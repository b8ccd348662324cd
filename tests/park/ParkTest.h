#pragma once
// A small park on the virtual clock: ground with fences, the entrance (5), a carousel with four
// seats on a spinning frame (10, 6 s), a stall without seats (12, 3 s), a queue, a checker, a
// conductor seat and a money hub at every gate, the waiting centres and the camp. Visitors are the
// shipped template walking the real navigation mesh with the real tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/MsgType.h"
#include "park/BusParkModel.h"
#include "park/Conductor.h"
#include "park/ConductorSit.h"
#include "park/FakeTourist.h"
#include "park/FiniteQueuer.h"
#include "park/MoneyMatrix.h"
#include "park/Rides.h"
#include "park/RidesManager.h"
#include "park/RidesSeator.h"
#include "park/TicketChecker.h"
#include "park/TicketGate.h"
#include "park/Tourist.h"
#include "park/TouristActor.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRoot.h"

struct ModelTestAccess {
  template <class T>
  static void Fresh() {
    *T::inst() = T();
  }
};

struct ParkTest : ::testing::Test {
  static constexpr float DT = 1.0f / 60.0f;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _dir = std::filesystem::temp_directory_path() /
           ("ff_park_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(DT));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Paths::SetPersistentDir(_dir);
    ASSERT_TRUE(eng::Prefs::Open(_dir / "prefs.db"));
    eng::Random::Seed(7);
    ModelTestAccess::Fresh<BusParkModel>();
    BusParkModel::inst()->Init();
    Tourist::cntMoneyInit = 30;
    FakeTourist::delay2Leave = 0;
    eng::UIRoot::inst();  // drives the checkers' timers
    std::ifstream in(FF_PARK_FIXTURE);
    std::stringstream text;
    text << in.rdbuf();
    eng::GameObject* tpl = eng::Templates::Parse(text.str(), "ParkFixture.json");
    ASSERT_NE(tpl, nullptr);
    park = eng::Instantiate(tpl);
    eng::Engine::Tick();
  }
  void TearDown() override {
    eng::Engine::Shutdown();
    eng::Prefs::Close();
    std::filesystem::remove_all(_dir);
  }

  eng::Transform* Find(const std::string& path) const { return park->transform()->Find(path); }
  template <class T>
  T* Get(const std::string& path) const {
    eng::Transform* t = Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  Rides* entrance() const { return Get<Rides>("Entrance"); }
  Rides* carousel() const { return Get<Rides>("Carousel"); }
  Rides* stall() const { return Get<Rides>("Stall"); }
  static RidesManager* manager() { return RidesManager::inst.get(); }
  TicketGate* gateOf(const std::string& rides) const { return Get<TicketGate>(rides + "/" + rides + "Gate"); }
  MoneyMatrix* hubOf(const std::string& rides) const { return gateOf(rides)->moneyHub(); }

  // Puts the gate's own conductor on duty, as a staff member sitting down does.
  void OnDuty(const std::string& rides) {
    const std::string g = rides + "/" + rides + "Gate";
    Get<ConductorSit>(g + "/Seat")->OnDuty(Get<Conductor>(g + "/Staff/Conductor"));
  }
  void AllOnDuty() {
    for (const char* r : {"Entrance", "Carousel", "Stall"}) OnDuty(r);
  }

  // A visitor from the shipped template with a new record of `money`, at `pos`.
  static Tourist* MakeTourist(const eng::Vec3& pos, int money) {
    Tourist::cntMoneyInit = money;
    eng::GameObject* obj = eng::Instantiate(eng::Templates::Load("Prefabs/Tourist"), pos, eng::Quat(1, 0, 0, 0));
    Tourist* t = obj->GetComponent<Tourist>();
    t->Init(nullptr);
    t->outlook()->InitOutlook();
    return t;
  }
  eng::Vec3 spawn() const { return Find("Centres/Spawn")->position(); }

  static bool PlayUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds / DT); ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  static void Play(float seconds) { eng::Engine::TickFrames(static_cast<int>(seconds / DT)); }
  static int CntTourists() { return static_cast<int>(Tourist::lstAllTourists().size()); }

  eng::GameObject* park = nullptr;
  std::filesystem::path _dir;
};
