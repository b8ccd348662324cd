// Frame cost of a bus level's people: 60 passengers riding or waiting with 20 crowd people
// walking, and the crash frame that throws 30 ragdolls out at once.
#include <benchmark/benchmark.h>

#include "bus/Bus.h"
#include "bus/BusStation.h"
#include "bus/ExpressGlobal.h"
#include "bus/OneWayVehicle.h"
#include "bus/PassengerCfg.h"
#include "bus/PassengerMover.h"
#include "bus/PuppetInCrowd.h"
#include "bus/RectSlotArea.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Starts a fresh engine for one benchmark, before the builders below add the bus, stations and
// crowd. The caller must end it with Shutdown. The virtual clock steps 1/60 s whatever a frame
// really costs, and the fixed seed is set before anything is created.
void Scene() {
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
  eng::Paths::SetContentDir(FF_CONTENT_DIR);
  eng::Random::Seed(3);
  auto* global = eng::GameObject::Create("ExpressGlobal")->AddComponent<ExpressGlobal>();
  global->prefabsPassenger = {"Prefabs/Passenger"};
  for (const char* c :
       {"Passenger_Worker", "Passenger_Granny", "Passenger_Office", "Passenger_Student", "Passenger_Tourist"})
    global->_arrChars.push_back({std::string("Prefabs/") + c});
  global->anmCtrlPassenger = "Animators/Passenger";
  eng::GameObject::Create("PassengerCfg")->AddComponent<PassengerCfg>();
  eng::GameObject* ground = eng::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, the height at which
  // stations and people are placed.
  ground->AddComponent<eng::BoxCollider>()->SetSize({400, 1, 400});
}

Bus* MakeBus() {
  eng::GameObject* root = eng::GameObject::Create("Bus");
  // The root stays inactive until the seat area and the door are assigned, so the bus is never
  // active with either one unset.
  root->SetActive(false);
  root->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  eng::GameObject* seats = eng::GameObject::Create("Seats", root->transform());
  seats->transform()->SetLocalScale({1.6f, 1, 6});
  auto* area = seats->AddComponent<RectSlotArea>();
  area->_vecSize = {4, 10};
  eng::GameObject* getIn = eng::GameObject::Create("GetIn", root->transform());
  getIn->transform()->SetLocalPosition({1.7f, 0, 2});
  Bus* bus = root->AddComponent<Bus>();
  bus->_conductor = area;
  bus->_tlGetIn = getIn;
  root->SetActive(true);
  return bus;
}

// Stations stand 30 apart along z: six of them reach from z = 0 to 150, and with 10 people each
// they give the 60 passengers of the level frame.
void Stations(int count, int each) {
  for (int i = 0; i < count; ++i) {
    eng::GameObject* s = eng::GameObject::Create("Station");
    s->transform()->SetPosition({6, 0, 30.f * static_cast<float>(i)});
    eng::GameObject* a = eng::GameObject::Create("Area", s->transform());
    a->transform()->SetLocalScale({3, 1, 4});
    auto* st = s->AddComponent<BusStation>();
    st->cntPassengers = each;
    st->_sitArea = a->AddComponent<RectSlotArea>();
  }
}

void Crowd(int count) {
  for (int i = 0; i < count; ++i) {
    eng::GameObject* g = eng::GameObject::Create("Person");
    g->tag = "Enemy";
    g->transform()->SetPosition({-6, 0, 5.f * static_cast<float>(i)});
    g->AddComponent<eng::BoxCollider>()->SetTrigger(true);
    auto* v = g->AddComponent<OneWayVehicle>();
    // The walk begins where the person was placed and runs 24 units away from the road side, on a
    // lane 5 from the next person's.
    v->tlBegin = {-6, 0, 5.f * static_cast<float>(i)};
    v->tlEnd = {-30, 0, 5.f * static_cast<float>(i)};
    v->desireVelocity = 1.2f;
    g->AddComponent<PuppetInCrowd>();
  }
}

// 60 passengers: half of them running for the bus, half standing; 20 crowd people walking.
void BM_LevelFrame(benchmark::State& state) {
  Scene();
  MakeBus();
  Stations(6, 10);
  Crowd(20);
  eng::Engine::TickFrames(2);
  VehicleBase::MoveChecking(1e9f);
  int n = 0;
  // The count goes up only for live entries, so every second one of those is sent: 0, 2, 4 and so
  // on, 30 out of 60.
  for (auto& p : PassengerMover::allPassengers())
    if (p && (n++ % 2 == 0)) p->CatchBus();
  // One world runs through all iterations, so each timed tick continues from the state the last
  // one left.
  for (auto _ : state) eng::Engine::Tick();
  state.counters["passengers"] = static_cast<double>(PassengerMover::allPassengers().size());
  PassengerMover::CleanAll();
  eng::Engine::Shutdown();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// The crash: 30 seated passengers go limp and their ragdolls are flung on the next step.
void BM_CrashFrame(benchmark::State& state) {
  for (auto _ : state) {
    // A crash uses up its scene, so each iteration builds and seats a new one off the clock; only
    // OnCrashed and the tick after it are timed.
    state.PauseTiming();
    Scene();
    Bus* bus = MakeBus();
    Stations(1, 30);
    eng::Engine::TickFrames(2);
    for (auto& p : PassengerMover::allPassengers()) {
      p->CatchBus();
      p->OnGetDoor();
    }
    // 120 frames are 2 s of virtual time for the passengers to settle after boarding.
    eng::Engine::TickFrames(120);
    state.ResumeTiming();
    bus->OnCrashed();
    eng::Engine::Tick();
    state.PauseTiming();
    PassengerMover::CleanAll();
    eng::Engine::Shutdown();
    // The timer has to be running again when the loop comes round, since the next pass starts by
    // pausing it.
    state.ResumeTiming();
  }
}
// The count is fixed because the untimed set-up would otherwise be repeated until the short timed
// part filled the library's minimum time.
BENCHMARK(BM_CrashFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
