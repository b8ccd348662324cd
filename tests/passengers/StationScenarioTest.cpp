// A bus stopping at a station with three waiting passengers, on the virtual clock: boarding,
// missing the bus, crash and revive, knocks, stops and the finish.
#include "tests/passengers/PassengerFixture.h"

#include <set>

#include "bus/ExpressCar.h"
#include "bus/PuppetPassenger.h"
#include "core/ZellLayers.h"
#include "core/ZellTags.h"
#include "platform/core/Scene.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/MeshFilter.h"

namespace {
// With the fixture's 0.5 and 10 a step is 0.05, so three boardings give 0.15.
float StepOf(const Bus* bus) {
  const eng::Vec3 c = bus->expender()->maxRatioExpendCfg;
  return c.x / c.y;
}
}  // namespace

TEST_F(PassengerFixture, StationSpawnsItsPassengersStandingStillOnItsArea) {
  station = MakeStation(3);
  Play(0.5f);
  ASSERT_EQ(station->passengers().size(), 3u);
  for (PassengerMover* p : Passengers()) {
    EXPECT_EQ(p->state(), PassengerState::FREE);
    EXPECT_EQ(p->gameObject()->tag, ZellTags::Passenger);
    // In the area's own space its edges are at ±0.5 whatever its scale, which is x 4 … 6 and z
    // −1.5 … 1.5 in the world.
    const eng::Vec3 local = station->_sitArea->transform()->InverseTransformPoint(p->transform()->position());
    EXPECT_LE(std::abs(local.x), 0.5f);
    EXPECT_LE(std::abs(local.z), 0.5f);
    EXPECT_NEAR(p->transform()->position().y, 0, 1e-4f);
    ASSERT_NE(p->gameObject()->GetComponent<PuppetPassenger>()->look(), nullptr) << "each wears a look";
  }
  const eng::Vec3 before = Passengers()[0]->transform()->position();
  MakeBus(-40);  // far away: passengers move only while a bus exists, and stand still while FREE
  Play(1);
  // They do not walk; two drawn onto overlapping spots may nudge each other a millimetre apart.
  EXPECT_NEAR(glm::length(Passengers()[0]->transform()->position() - before), 0, 5e-3f);
  EXPECT_EQ(Passengers()[0]->velocity(), 0);
}

TEST_F(PassengerFixture, PassengersRunToTheDoorBoardAndSitOnDistinctSeats) {
  station = MakeStation(3);
  Bus* bus = MakeBus(-15);
  eng::Engine::Tick();
  DriveTo(bus, -2);
  EXPECT_EQ(bus->curStation(), station);
  EXPECT_TRUE(bus->isDoorOpen());
  EXPECT_EQ(CountIn(PassengerState::TRACK), 3) << "the bus arriving sends everybody running";
  for (PassengerMover* p : Passengers()) EXPECT_EQ(p->gameObject()->layer, ZellLayers::UNABOARD);
  Play(0.2f);
  for (PassengerMover* p : Passengers()) {
    // The distance is measured after the frame's move, so it is slightly shorter than the one the
    // speed was based on; the tolerance covers that.
    const float d = glm::length(p->transform()->position() - bus->posDoor());
    EXPECT_NEAR(p->velocity(), cfg->RunSpeed(d), 0.6f) << "runs at the speed its distance gives";
  }
  ASSERT_TRUE(PlayUntil(8, [&] { return CountIn(PassengerState::SIT) == 3; }));
  std::vector<int> seats;
  for (PassengerMover* p : Passengers()) {
    EXPECT_EQ(p->transform()->parent(), bus->transform());
    EXPECT_EQ(p->gameObject()->layer, ZellLayers::ABOARD);
    EXPECT_TRUE(p->gameObject()->GetComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_LT(glm::length(p->transform()->position() - bus->FetchSitPos(p->idxSit())), 0.01f);
    seats.push_back(p->idxSit());
  }
  // Boarding order depends on who reaches the door first, so only the set of seats is compared,
  // not who has which.
  std::sort(seats.begin(), seats.end());
  EXPECT_EQ(seats, (std::vector<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(bus->expender()->desireRatio(), 3 * StepOf(bus)) << "one swell step per boarding";
  // Seated passengers ride along.
  DriveTo(bus, 20);
  for (PassengerMover* p : Passengers())
    EXPECT_LT(glm::length(p->transform()->position() - bus->FetchSitPos(p->idxSit())), 0.01f);
  // By z = 20 the exit trigger is far past the station's end, so the station has been left and the
  // door closed, with three of three aboard.
  EXPECT_EQ(bus->curStation(), nullptr);
  EXPECT_FALSE(bus->isDoorOpen());
  EXPECT_FLOAT_EQ(station->lastBoardRatio(), 1.0f);
}

TEST_F(PassengerFixture, EnteringTheSameStationTwiceStartsItOnceAndLeavingAnotherDoesNothing) {
  station = MakeStation(3);
  Bus* bus = MakeBus(-40);
  Play(0.1f);
  // At z = −40 no trigger of the bus reaches the station, so entering and leaving happen only
  // through these direct calls.
  bus->EnterStation(station);
  // This moves one passenger on from TRACK. A restart would send it running again, which is how a
  // second start would show.
  Passengers()[0]->OnGetDoor();  // boards
  bus->EnterStation(station);
  EXPECT_EQ(Passengers()[0]->state(), PassengerState::ABOARD) << "a second enter must not restart anybody";
  // Leaving a station other than the current one must leave the current one and the open door
  // alone.
  BusStation* other = MakeStation(0);
  bus->ExitStation(other);
  EXPECT_EQ(bus->curStation(), station);
  EXPECT_TRUE(bus->isDoorOpen());
  EXPECT_EQ(CountIn(PassengerState::TRACK), 2);
}

TEST_F(PassengerFixture, PassengerWhoMissesTheBusWalksBackAtSpeedTwoAndIsGoneThreeSecondsLater) {
  station = MakeStation(3);
  Bus* bus = MakeBus(-15);
  eng::Engine::Tick();
  DriveTo(bus, -2);
  PassengerMover* late = Passengers()[2];
  // Out at x = 60 it is still running when the other two sit down, yet it is still on the ground,
  // which reaches to 100.
  late->gameObject()->GetComponent<eng::Rigidbody>()->MovePosition({60, 0, 0});  // far behind the others
  ASSERT_TRUE(PlayUntil(8, [&] { return CountIn(PassengerState::SIT) == 2; }));
  ASSERT_EQ(late->state(), PassengerState::TRACK);
  const eng::Ref<PassengerMover> lateRef(late);
  const eng::Vec3 home = late->posOrignal();
  // The bus pulls away; the frame its exit trigger leaves the station, the late one has missed it.
  eng::Transform* t = bus->transform();
  // The loop stops on the very frame of the miss, so the times below count from there. The bound
  // of 30 only ends it if the miss never comes, and the assert then fails.
  while (late->state() == PassengerState::TRACK && t->position().z < 30) {
    t->SetPosition(t->position() + eng::Vec3(0, 0, 20 * DT));
    eng::Engine::Tick();
  }
  ASSERT_EQ(late->state(), PassengerState::MISS);
  EXPECT_TRUE(late->gameObject()->GetComponent<eng::Rigidbody>()->isKinematic()) << "walks back by placement";
  EXPECT_FLOAT_EQ(station->lastBoardRatio(), 2.0f / 3.0f);
  // Half a second at speed 2 covers 1 unit, so the distance home must shrink by that much.
  const float before = glm::length(late->transform()->position() - home);
  ASSERT_GT(before, 5);
  Play(0.5f);
  EXPECT_NEAR(late->velocity(), 2.0f, 1e-3f);
  EXPECT_NEAR(glm::length(late->transform()->position() - home), before - 1.0f, 0.05f)
      << "walks back to where it waited";
  // Together with the half second above this makes 2.9 s, and the next step 3.1 s, on either side
  // of the 3 s limit.
  Play(2.4f);
  EXPECT_TRUE(lateRef) << "still there before 3 s";
  Play(0.2f);
  EXPECT_FALSE(lateRef) << "gone 3 s after the bus left";
  EXPECT_EQ(Passengers().size(), 2u);
}

TEST_F(PassengerFixture, CrashThrowsSeatedPassengersOutAndReviveSeatsEachOnItsOldSeat) {
  Bus* bus = BoardAll(3);
  std::map<PassengerMover*, int> seatOf;
  // Seats are noted before the crash, to compare with those given out by the revive.
  for (PassengerMover* p : Passengers()) seatOf[p] = p->idxSit();
  // The crash point is set before OnCrashed because the push is worked out from it. It lies just
  // ahead of the bus's front, which is 3.8 from its centre.
  ExpressGlobal::lastCrashPos = bus->transform()->position() + eng::Vec3(0, 0, 4);
  bus->OnCrashed();
  EXPECT_TRUE(PassengerMover::HasRevive());
  EXPECT_EQ(PassengerMover::wait4Relive().size(), 3u);
  for (PassengerMover* p : Passengers()) {
    EXPECT_EQ(p->state(), PassengerState::EXPLODE);
    EXPECT_EQ(p->transform()->parent(), nullptr) << "detached from the bus";
    EXPECT_FALSE(p->gameObject()->GetComponent<eng::Collider>()->enabled());
    EXPECT_TRUE(p->gameObject()->GetComponent<PuppetPassenger>()->ragdoll()->bodyActive());
  }
  EXPECT_FALSE(bus->_collider->activeSelf()) << "the bus's collision goes off";
  // The push is checked after two ticks, not straight after OnCrashed, so the ragdolls have had
  // frames in which to take it.
  eng::Engine::Tick();
  eng::Engine::Tick();
  for (PassengerMover* p : Passengers()) {
    auto* puppet = p->gameObject()->GetComponent<PuppetPassenger>();
    EXPECT_FALSE(puppet->needCrash());
    EXPECT_GT(glm::length(puppet->ragdoll()->rigidbodies()[0]->velocity()), 0.5f) << "flung by the crash";
  }
  EXPECT_FALSE(bus->needExplode());
  EXPECT_TRUE(bus->_arrParts[0]->GetComponent<eng::Rigidbody>()) << "loose parts get a body";
  EXPECT_TRUE(bus->_arrParts[0]->GetComponent<eng::Collider>()->enabled());
  Play(3);
  // The rebuild: a fresh bus further on; revived passengers take their old seats in it.
  eng::DestroyImmediate(bus->gameObject());
  // The new bus must exist before Revive, which parents the passengers to it. At z = 10 its
  // rearmost trigger begins at 5.8, past the station's end at 5, so it does not stop there again.
  Bus* fresh = MakeBus(10);
  eng::Engine::Tick();
  PassengerMover::Revive();
  EXPECT_FALSE(PassengerMover::HasRevive());
  for (PassengerMover* p : Passengers()) {
    EXPECT_EQ(p->state(), PassengerState::SIT);
    EXPECT_EQ(p->idxSit(), seatOf[p]);
    EXPECT_EQ(p->transform()->parent(), fresh->transform());
    EXPECT_LT(glm::length(p->transform()->position() - fresh->FetchSitPos(p->idxSit())), 1e-4f);
    EXPECT_EQ(p->gameObject()->layer, ZellLayers::ABOARD);
    EXPECT_TRUE(p->gameObject()->GetComponent<eng::Collider>()->enabled());
    EXPECT_FALSE(p->gameObject()->GetComponent<PuppetPassenger>()->ragdoll()->bodyActive());
  }
  // The new bus started from zero, so each revived passenger counts as a boarding: three steps,
  // 0.15.
  EXPECT_FLOAT_EQ(fresh->expender()->desireRatio(), 3 * StepOf(fresh));
  Play(1);
  for (PassengerMover* p : Passengers()) EXPECT_EQ(p->state(), PassengerState::SIT) << "they stay seated";
  // The rebuilt bus's counter starts again, but the seats of the revived are held.
  std::set<int> held;
  for (auto& [p, seat] : seatOf) held.insert(seat);
  for (int i = 0; i < 3; ++i) {
    // Seats 0, 1 and 2 are taken by the revived, so ApplySit has to pass over them. Each result
    // joins the set, so a seat given out twice fails as well, and three plus three make six.
    const int next = fresh->ApplySit();
    EXPECT_FALSE(held.count(next)) << "seat " << next << " already has a revived passenger";
    held.insert(next);
  }
  EXPECT_EQ(held.size(), 6u);
}

TEST_F(PassengerFixture, KnockedOutPassengerIsNotRevived) {
  Bus* bus = BoardAll(3);
  bus->OnHitEnemy();
  EXPECT_TRUE(bus->gameObject()->GetComponent<HitShaker>()->isShaking());
  // No frame has run since the knock, so the tilt is applied at once and only the return is eased.
  EXPECT_NEAR(bus->transform()->localEulerAngles().z, 20, 0.5f) << "tilted, then eased back";
  ASSERT_EQ(CountIn(PassengerState::EXPLODE), 1);
  EXPECT_FALSE(PassengerMover::HasRevive()) << "a knock is for good";
  PassengerMover* knocked = nullptr;
  for (PassengerMover* p : Passengers())
    if (p->state() == PassengerState::EXPLODE) knocked = p;
  const eng::Ref<PassengerMover> knockedRef(knocked);
  EXPECT_GT(knocked->gameObject()->GetComponent<PuppetPassenger>()->ragdoll()->rigidbodies()[0]->velocity().y, 0)
      << "thrown forward and up";
  // One of the three was knocked out before, so the crash leaves only two waiting for a revive.
  bus->OnCrashed();
  EXPECT_EQ(PassengerMover::wait4Relive().size(), 2u);
  // Here the bus was not replaced, so the two go back to seats in the same bus.
  PassengerMover::Revive();
  EXPECT_EQ(CountIn(PassengerState::SIT), 2);
  EXPECT_EQ(knocked->state(), PassengerState::EXPLODE);
  Play(3.1f);
  EXPECT_FALSE(knockedRef) << "destroyed 3 s after the knock";
  EXPECT_LT(eng::Angle(bus->transform()->up(), eng::kUp), 0.1f) << "level again";
}

TEST_F(PassengerFixture, KnockWithNobodyAboardOnlyShakes) {
  station = MakeStation(2);
  Bus* bus = MakeBus(-40);
  Play(0.1f);
  bus->OnHitEnemy();
  EXPECT_TRUE(bus->gameObject()->GetComponent<HitShaker>()->isShaking());
  // A knock throws out only someone aboard; those waiting at the station are left as they were.
  EXPECT_EQ(CountIn(PassengerState::FREE), 2);
}

TEST_F(PassengerFixture, CleanReliveDestroysTheThrownOut) {
  Bus* bus = BoardAll(3);
  bus->OnCrashed();
  PassengerMover::CleanRelive();
  EXPECT_FALSE(PassengerMover::HasRevive());
  // The destroyed passengers are looked for one frame later, once the removal has taken effect.
  eng::Engine::Tick();
  EXPECT_TRUE(Passengers().empty());
}

TEST_F(PassengerFixture, UnaboardTwoPicksThoseNearestTheMiddle) {
  BoardAll(4);
  // Distance from the bus's middle counts, without sign: 0.2 and 0.7 beat 1.5 and 2.0, so the
  // second and third go. Ordering by signed z would pick −2.0 and −0.2 instead.
  const float zs[] = {1.5f, -0.2f, 0.7f, -2.0f};
  std::vector<PassengerMover*> ps = Passengers();
  ASSERT_EQ(ps.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // The position is local to the bus. The bus stands at z = −2, so measured from the world's
    // origin the first and third would be nearest.
    eng::Vec3 p = ps[i]->transform()->localPosition();
    p.z = zs[i];
    ps[i]->transform()->SetLocalPosition(p);
  }
  PassengerMover::Unaboard(2);
  EXPECT_EQ(ps[0]->state(), PassengerState::SIT);
  EXPECT_EQ(ps[1]->state(), PassengerState::UNBOARD);
  EXPECT_EQ(ps[2]->state(), PassengerState::UNBOARD);
  EXPECT_EQ(ps[3]->state(), PassengerState::SIT);
  EXPECT_EQ(ps[1]->transform()->parent(), nullptr);
  EXPECT_EQ(ps[1]->gameObject()->layer, ZellLayers::UNABOARD);
  EXPECT_TRUE(PassengerMover::HasPassengerUnaboard());
  // A negative count means everybody still seated: the two left join the two already getting off.
  PassengerMover::Unaboard(-1);
  EXPECT_EQ(CountIn(PassengerState::UNBOARD), 4);
}

// `aboard` is how many ride to the finish, and `fails` says whether arriving must raise GAME_FAIL,
// which happens when nobody is aboard.
struct FinishCase {
  int aboard;
  bool fails;
};

class FinishTest : public PassengerFixture, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, FinishOpensTheDoorStopsTheBusAndLetsEverybodyOff) {
  const FinishCase c = GetParam();
  Bus* bus = c.aboard > 0 ? BoardAll(c.aboard) : MakeBus(-2);
  auto* car = bus->gameObject()->AddComponent<ExpressCar>();
  // The car is given a speed first, so the zero checked later shows that it braked and not that it
  // never ran.
  car->AutoPilot(8);
  int fails = 0;
  // The handler is kept in a named object because the same one is needed to unsubscribe. It
  // captures a local by reference, so it must be removed before the test returns.
  const calleeVoid onFail = [&] { ++fails; };
  MsgType::GAME_FAIL += onFail;
  eng::GameObject* finish = Box("Finish", {0, 1, 40}, {6, 2, 2}, true);
  finish->tag = ZellTags::Finish;
  eng::GameObject* in = eng::GameObject::Create("In", finish->transform());
  in->transform()->SetLocalPosition({12, -1, 0});
  // The finish begins at z = 39 and the bus's front reaches it at about 35.2, so the arrival
  // happens on the way. DriveTo sets positions itself and goes on to 38.5 even after the car has
  // braked.
  DriveTo(bus, 38.5f);
  MsgType::GAME_FAIL -= onFail;
  EXPECT_FALSE(finish->activeSelf()) << "the finish is used once";
  EXPECT_EQ(car->curSpeed(), 0) << "the bus brakes";
  EXPECT_TRUE(bus->isDoorOpen());
  EXPECT_EQ(fails, c.fails ? 1 : 0);
  EXPECT_EQ(CountIn(PassengerState::UNBOARD), c.aboard);
  EXPECT_EQ(PassengerMover::HasPassengerUnaboard(), c.aboard > 0);
  // The get-off point is the finish's child in world space: (12, −1, 0) from (0, 1, 40) gives (12,
  // 0, 40).
  EXPECT_EQ(bus->posGetoff(), in->transform()->position());
  if (c.aboard == 0) return;
  // They walk off through the door towards the get-off point; each passing shrinks the bus.
  ASSERT_TRUE(PlayUntil(10, [&] {
    for (PassengerMover* p : Passengers())
      if (glm::length(p->transform()->position() - bus->posGetoff()) > 0.05f) return false;
    return true;
  }));
  // Each passenger leaving takes back the step its boarding added, so three down from 0.15 ends at
  // zero.
  EXPECT_FLOAT_EQ(bus->expender()->desireRatio(), 0);
  // Having arrived, they still count as getting off until they are released and a frame has
  // passed.
  for (PassengerMover* p : Passengers()) p->Free2Die();
  eng::Engine::Tick();
  EXPECT_FALSE(PassengerMover::HasPassengerUnaboard());
}

INSTANTIATE_TEST_SUITE_P(Aboard, FinishTest, ::testing::Values(FinishCase{3, false}, FinishCase{0, true}),
                         [](const auto& info) { return info.param.aboard ? "ThreeAboard" : "NobodyAboard"; });

TEST_F(PassengerFixture, PassengerLooksAreDistinctRiggedPeople) {
  const char* names[] = {"Passenger_Worker", "Passenger_Granny", "Passenger_Office", "Passenger_Student",
                         "Passenger_Tourist"};
  for (const char* name : names) {
    const eng::GameObject* tpl = eng::PrefabRef{std::string("Prefabs/") + name}.Get();
    ASSERT_NE(tpl, nullptr) << name;
    eng::GameObject* look = eng::Instantiate(tpl);
    auto* ragdoll = look->GetComponent<eng::Ragdoll>();
    ASSERT_NE(ragdoll, nullptr) << name;
    // Eleven bodies is above the ten a crowd ragdoll needs before it is pushed.
    EXPECT_EQ(ragdoll->rigidbodies().size(), 11u) << name;
    // The rig's bones are the authored ones (the ragdoll makes none of its own), each drawing its
    // body part of the person's model.
    for (int b = 0; b < eng::Ragdoll::kBoneCount; ++b) {
      eng::Transform* bone = ragdoll->bone(static_cast<eng::Ragdoll::Bone>(b));
      ASSERT_NE(bone, nullptr);
      const auto* part = bone->gameObject()->GetComponent<eng::MeshFilter>();
      // Ids below Count belong to the built-in shapes, so a higher one means the bone draws a mesh
      // from a model. The pointer is tested first because a bone may have no mesh filter.
      EXPECT_TRUE(part && part->meshId() >= eng::MeshId(eng::PrimitiveType::Count))
          << name << ": " << bone->gameObject()->name << " carries its looks";
    }
    EXPECT_NE(look->GetComponent<eng::Animator>(), nullptr) << name;
  }
}

TEST_F(PassengerFixture, ContentChecksClean) {
  // Only problems that mention Passenger fail this test; those of other content pass through it
  // unreported.
  for (const std::string& problem : eng::CheckContent())
    EXPECT_EQ(problem.find("Passenger"), std::string::npos) << problem;
}
