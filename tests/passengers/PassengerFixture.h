/*
 * Runs bus and passenger code in a real engine whose clock advances a fixed step per tick, so
 * results do not depend on the machine's speed. SetUp makes the engine, the global objects and the
 * ground; a test then adds a station and a bus, moves the bus by setting its position and ticking,
 * and reads what the passengers did. BoardAll is that path in one call, ending with everybody
 * seated. The passenger list and the freeze flag are static and outlive a test, so the first is
 * cleared in TearDown and the second reset in SetUp.
 */
#pragma once
// A small bus stop on the virtual clock: a bus with seats, a door trigger and an exit trigger,
// driven by hand along +Z past a station whose waiting area lies to the bus's right.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bus/Bus.h"
#include "bus/BusDoor.h"
#include "bus/BusExiter.h"
#include "bus/BusExpendablePart.h"
#include "bus/BusStation.h"
#include "bus/ExpressGlobal.h"
#include "bus/HitShaker.h"
#include "bus/PassengerCfg.h"
#include "bus/PassengerMover.h"
#include "bus/RectSlotArea.h"
#include "bus/VehicleBase.h"
#include "core/MsgType.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

struct PassengerFixture : ::testing::Test {
  static constexpr float DT = 1.0f / 60.0f;

  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(DT));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    // A fixed seed gives the same random draws on every run.
    eng::Random::Seed(11);
    VehicleBase::freeze = false;
    eng::GameObject* g = eng::GameObject::Create("ExpressGlobal");
    auto* global = g->AddComponent<ExpressGlobal>();
    global->prefabsPassenger = {"Prefabs/Passenger"};
    for (const char* c :
         {"Passenger_Worker", "Passenger_Granny", "Passenger_Office", "Passenger_Student", "Passenger_Tourist"})
      global->_arrChars.push_back({std::string("Prefabs/") + c});
    global->anmCtrlPassenger = "Animators/Passenger";
    cfg = eng::GameObject::Create("PassengerCfg")->AddComponent<PassengerCfg>();
    cfg->rangeVelocity = {10, 1, 6};
    cfg->infoForce = {20, 40, 10};
    // The box is 1 thick and centred at −0.5, so its top is at y = 0, where passengers stand.
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200}, false);
  }
  void TearDown() override {
    // The passengers go while the engine that holds their objects still runs.
    PassengerMover::CleanAll();
    eng::Engine::Shutdown();
  }

  // `pos` is relative to the parent when there is one. The size goes to the collider and the scale
  // stays 1, so children are not stretched.
  static eng::GameObject* Box(const std::string& name, const eng::Vec3& pos, const eng::Vec3& size, bool trigger,
                              eng::Transform* parent = nullptr) {
    eng::GameObject* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(pos);
    auto* c = g->AddComponent<eng::BoxCollider>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    return g;
  }

  // The bus at `z` on the road x = 0, facing +Z. Its door trigger runs along the right side, the door
  // point 2 units ahead of the centre; the exit trigger is at the rear.
  Bus* MakeBus(float z) {
    eng::GameObject* root = eng::GameObject::Create("Bus");
    // The bus stays inactive until its fields are wired, because activation reads them: the shader
    // gets maxExpendRange before any tick.
    root->SetActive(false);
    root->transform()->SetPosition({0, 0, z});
    root->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    eng::GameObject* seats = eng::GameObject::Create("Seats", root->transform());
    seats->transform()->SetLocalPosition({0, 0.5f, 0});
    seats->transform()->SetLocalScale({1.6f, 1, 6});
    auto* area = seats->AddComponent<RectSlotArea>();
    area->_vecSize = {2, 3};
    eng::GameObject* door = Box("Door", {1.5f, 1, 0}, {1, 2, 7}, true, root->transform());
    auto* busDoor = door->AddComponent<BusDoor>();
    eng::GameObject* getIn = eng::GameObject::Create("GetIn", root->transform());
    // This lies inside the door trigger, which spans x 1 … 2 and z −3.5 … 3.5 from the bus's
    // centre.
    getIn->transform()->SetLocalPosition({1.7f, 0, 2});
    // The front face is 3.8 behind the centre and the rear face 4.2, so the trigger has left a
    // station ending at z = 5 once the bus is past 9.2.
    eng::GameObject* exiter = Box("Exiter", {0, 1, -4}, {4, 2, 0.4f}, true, root->transform());
    exiter->AddComponent<BusExiter>();
    eng::GameObject* collision = Box("Collision", {0, 1.5f, 0}, {2.2f, 3, 7.6f}, false, root->transform());
    eng::GameObject* centre = eng::GameObject::Create("ExpendCenter", root->transform());
    centre->transform()->SetLocalPosition({0, 1.5f, 0});
    auto* expender = root->AddComponent<BusExpendablePart>();
    expender->_tfBusExpendCenter = centre;
    expender->maxExpendRange = 3;
    expender->maxRatioExpendCfg = {0.5f, 10, 0.3f};
    root->AddComponent<HitShaker>();
    eng::GameObject* part = Box("Mirror", {1.3f, 2, 3.5f}, {0.1f, 0.4f, 0.3f}, false, root->transform());
    // Off while the mirror is attached; a crash switches it on.
    part->GetComponent<eng::BoxCollider>()->SetEnabled(false);
    Bus* bus = root->AddComponent<Bus>();
    bus->_conductor = area;
    bus->_door = busDoor;
    bus->_tlGetIn = getIn;
    bus->_collider = collision;
    bus->_busExpender = expender;
    bus->_arrParts = {part};
    root->SetActive(true);
    return bus;
  }

  // The station's trigger spans z −5 … 5 beside the road; its waiting area is at x 4 … 6.
  BusStation* MakeStation(int cnt) {
    eng::GameObject* root = Box("Station", {4, 1, 0}, {5, 2, 10}, true);
    eng::GameObject* areaObj = eng::GameObject::Create("Area", root->transform());
    areaObj->transform()->SetLocalPosition({1, -1, 0});
    areaObj->transform()->SetLocalScale({2, 1, 3});
    auto* area = areaObj->AddComponent<RectSlotArea>();
    auto* station = root->AddComponent<BusStation>();
    station->cntPassengers = cnt;
    station->idxInLevel = 1;
    station->_sitArea = area;
    return station;
  }

  // Ticks until `done` holds or `seconds` pass; true when it held.
  static bool PlayUntil(float seconds, const std::function<bool()>& done) {
    // The condition is tested after each tick, so one that already holds still costs a frame, and
    // a time shorter than a frame gives false without ticking.
    for (int i = 0; i < static_cast<int>(seconds / DT); ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  // Adding a half rounds to the nearest frame; plain truncation could lose one when the division
  // lands just below a whole number.
  static void Play(float seconds) { eng::Engine::TickFrames(static_cast<int>(seconds / DT + 0.5f)); }
  // Drives the bus at `speed` until it stands at `z`.
  static void DriveTo(Bus* bus, float z, float speed = 8) {
    eng::Transform* t = bus->transform();
    // It only drives forward, and a bus already at `z` gets no tick at all. The last step is cut
    // to land exactly on `z`, which ends the loop. `speed` must be above zero or it would never
    // end.
    while (t->position().z < z) {
      eng::Vec3 p = t->position();
      p.z = std::min(z, p.z + speed * DT);
      t->SetPosition(p);
      eng::Engine::Tick();
    }
  }
  static int CountIn(PassengerState s) {
    int n = 0;
    for (auto& p : PassengerMover::allPassengers())
      if (p && p->state() == s) ++n;
    return n;
  }
  // These are raw pointers taken now; a passenger destroyed later leaves its entry dangling.
  static std::vector<PassengerMover*> Passengers() {
    std::vector<PassengerMover*> out;
    for (auto& p : PassengerMover::allPassengers())
      if (p) out.push_back(p.get());
    return out;
  }
  // Bus at the station, everybody seated.
  Bus* BoardAll(int cnt) {
    // The bus starts with its door trigger ending at z = −11.5, clear of the station, so it enters
    // while driving. At −2 the door point is at z = 0, the station's middle.
    station = MakeStation(cnt);
    Bus* bus = MakeBus(-15);
    eng::Engine::Tick();
    DriveTo(bus, -2);
    EXPECT_TRUE(PlayUntil(8, [&] { return CountIn(PassengerState::SIT) == cnt; }))
        << "passengers never sat: " << CountIn(PassengerState::TRACK) << " still running";
    return bus;
  }

  PassengerCfg* cfg = nullptr;
  BusStation* station = nullptr;
};
