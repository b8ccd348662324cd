// Frame cost of the park with 50 and 100 visitors walking, queueing, paying and riding (no
// drawing): the whole engine frame, one behaviour-tree tick per visitor, and heap allocations per
// frame once the crowd has settled into its round. The fixture park of the tests gets a ride that
// stays locked inside its slot, so nobody is ever done and the crowd keeps its size.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "park/BusParkModel.h"
#include "park/Conductor.h"
#include "park/ConductorSit.h"
#include "park/RidesManager.h"
#include "park/RidesSeator.h"
#include "park/Tourist.h"
#include "park/TouristActor.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/CountingNew.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRoot.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSettle = 90;  // seconds for the crowd to reach every part of its round

std::string FixtureText() {
  std::ifstream in(FF_PARK_FIXTURE);
  std::stringstream text;
  text << in.rdbuf();
  eng::Json park = eng::Json::parse(text.str());
  // A ride unlocked in the records but inside a hidden slot: never choosable, never done.
  park["children"].push_back(
      {{"name", "LockedSlot"},
       {"active", false},
       {"children",
        eng::Json::array(
            {{{"name", "Ride3"},
              {"components",
               eng::Json::array({{{"type", "Rides"}, {"idx", 3}, {"dur4Enjoy", 5}, {"_ticketPrice", 5}}})}}})}});
  for (auto& child : park["children"]) {
    if (child["name"] == "RidesManager") child["components"][0]["_arrAllRides"].push_back("LockedSlot/Ride3");
    // The shipped rides all seat their riders; the tests' stall without seats reports every ride.
    if (child["name"] == "Stall") {
      child["components"][0]["_seator"] = "Stall/Seats";
      eng::Json sits = eng::Json::array(), seats = eng::Json::array();
      for (int i = 0; i < 4; ++i) {
        seats.push_back({{"name", "Sit" + std::to_string(i)}, {"position", {-12 - i, 0.5, 16}}});
        sits.push_back("Stall/Seats/Sit" + std::to_string(i));
      }
      child["children"].push_back({{"name", "Seats"},
                                   {"children", seats},
                                   {"components", eng::Json::array({{{"type", "RidesSeator"}, {"_arrSits", sits}}})}});
    }
  }
  return park.dump();
}

struct ParkWorld {
  explicit ParkWorld(int cnt) {
    dir = std::filesystem::temp_directory_path() / ("ff_bench_park_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(kFrame));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Paths::SetPersistentDir(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Random::Seed(11);
    BusParkModel::inst()->Init();
    eng::UIRoot::inst();
    park = eng::Instantiate(eng::Templates::Parse(FixtureText(), "ParkFixture.json"));
    eng::Engine::Tick();
    RidesManager::inst->SetEndlessMode(true);
    for (const char* r : {"Entrance", "Carousel", "Stall"}) {
      const std::string g = std::string(r) + "/" + r + "Gate";
      park->transform()
          ->Find(g + "/Seat")
          ->gameObject()
          ->GetComponent<ConductorSit>()
          ->OnDuty(park->transform()->Find(g + "/Staff/Conductor")->gameObject()->GetComponent<Conductor>());
    }
    const eng::GameObject* tpl = eng::Templates::Load("Prefabs/Tourist");
    const eng::Vec3 spawn = park->transform()->Find("Centres/Spawn")->position();
    Tourist::cntMoneyInit = 1000000;
    for (int i = 0; i < cnt; ++i) {
      const eng::Vec3 at = spawn + eng::Vec3(float(i % 10) - 4.5f, 0, -float(i / 10));
      Tourist* t = eng::Instantiate(tpl, at, eng::Quat(1, 0, 0, 0))->GetComponent<Tourist>();
      t->Init(nullptr);
      t->outlook()->InitOutlook();
    }
    eng::Engine::TickFrames(static_cast<int>(kSettle / kFrame));
  }
  ~ParkWorld() {
    eng::Engine::Shutdown();
    eng::Prefs::Close();
    std::filesystem::remove_all(dir);
  }
  int Seated() const {
    int n = 0;
    for (auto& t : Tourist::lstAllTourists()) n += t->isEnjoyRides();
    return n;
  }
  eng::GameObject* park = nullptr;
  std::filesystem::path dir;
};

void BM_ParkFrame(benchmark::State& state) {
  ParkWorld world(static_cast<int>(state.range(0)));
  int seated = 0;
  for (auto _ : state) {
    eng::Engine::Tick();
    seated += world.Seated();
  }
  state.counters["visitors"] = static_cast<double>(Tourist::lstAllTourists().size());
  state.counters["seated_avg"] = static_cast<double>(seated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ParkFrame)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The trees are ticked once more per frame by hand, so the time is one tick of one visitor's tree.
void BM_TreeTickPerVisitor(benchmark::State& state) {
  ParkWorld world(static_cast<int>(state.range(0)));
  std::vector<eng::BehaviorTree*> trees;
  for (auto& t : Tourist::lstAllTourists()) trees.push_back(t->btAI());
  int frame = 0;
  for (auto _ : state) {
    for (eng::BehaviorTree* tree : trees) tree->Tick();
    if (++frame % 4 == 0) {
      state.PauseTiming();
      eng::Engine::Tick();  // the park moves on so every state of the round is met
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(trees.size()));
}
BENCHMARK(BM_TreeTickPerVisitor)->Arg(100)->Unit(benchmark::kMicrosecond);

// Heap allocations per frame in the settled park: the round goes on (queues, checks, notes into
// the hubs, seats), nobody arrives or leaves.
void BM_ParkFrameAllocations(benchmark::State& state) {
  ParkWorld world(static_cast<int>(state.range(0)));
  long frames = 0, allocs = 0, worst = 0;
  for (auto _ : state) {
    const long before = eng::HeapCount::allocations();
    eng::Engine::Tick();
    const long n = eng::HeapCount::allocations() - before;
    allocs += n;
    worst = std::max(worst, n);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["allocs_worst_frame"] = static_cast<double>(worst);
}
BENCHMARK(BM_ParkFrameAllocations)->Arg(50)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
