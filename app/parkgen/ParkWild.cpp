// The live park: the entrance and the six rides in their slots, staff slots, waiting centres, the
// visitors' spawn point, the camp and the bus stop.
#include <cmath>

#include "app/parkgen/ParkGeometry.h"
#include "app/parkgen/ParkLayout.h"
#include "app/parkgen/ParkProps.h"
#include "app/parkgen/RideModels.h"

namespace parkgen {

using namespace geo;

namespace {

std::string N(const char* base, int i) { return base + std::to_string(i); }

// A gate with its queue, ticket checker, conductor's booth and money hub; it faces -z.
ParkNode Gate(const char* colour) {
  ParkNode gate("Gate0");
  gate.Add(GateFrame(colour, kGateWidth));
  gate.Add("Checker").At(kChecker).Trigger({1.4, 2.0, 1.2}, {0, 1.0, 0});
  ParkNode& queue = gate.Add("Queue");
  queue.At(kChecker);
  for (int i = 0; i < kQueuePlaces; ++i) queue.Add(N("Place", i)).At({kQueueStep * i, 0, 0}).Yaw(i == 0 ? 0 : -90);
  gate.Add(QueueRopes()).At(kChecker + V3{kQueueStep, 0, -0.6});
  ParkNode& booth = gate.Add(Booth(colour));
  booth.At(kBooth);
  ParkNode& sit = booth.Add("Sit");
  sit.Yaw(90).Trigger({1.2, 2.0, 1.2}, {0, 1.0, 0});
  sit.Add("UIAnchor").At({0, 2.9, 0});
  ParkNode& hub = gate.Add("Hub");
  hub.At(kHub).Add(HubMat(2.0, 1.6));
  return gate;
}

// A square on the ground that the avatar stands on to pay into a slot, with its world UI place.
ParkNode Unlocker(V3 at, double yaw, const char* fill) {
  ParkNode u("Unlocker");
  u.At(at).Yaw(yaw).Trigger({2.4, 1.2, 2.4}, {0, 0.6, 0});
  u.Add(Spot("Mark", 2.6, fill));
  u.Add("UIAnchor").At({0, 2.2, 0});
  return u;
}

// The lot a ride stands in: a paved disc and a low fence with the gate gap and a side exit.
ParkNode Lot() {
  ParkNode lot("Lot");
  const double e = kLotHalf, g = kGateWidth / 2 + 0.3;
  lot.Add(FenceRun("FenceFrontL", {-e, 0, -e}, {-g, 0, -e}, 0.8));
  lot.Add(FenceRun("FenceFrontR", {g, 0, -e}, {e, 0, -e}, 0.8));
  lot.Add(FenceRun("FenceBack", {-e, 0, e}, {e, 0, e}, 0.8));
  lot.Add(FenceRun("FenceRight", {e, 0, -e}, {e, 0, e}, 0.8));
  lot.Add(FenceRun("FenceLeftA", {-e, 0, -e}, {-e, 0, kRideExit.z - 1}, 0.8));
  lot.Add(FenceRun("FenceLeftB", {-e, 0, kRideExit.z + 1}, {-e, 0, e}, 0.8));
  return lot;
}

ParkNode RideSlot(const RideSpec& r) {
  ParkNode slot(N("Slot", r.slot));
  slot.At(r.centre).Yaw(r.yaw);
  ParkNode& ride = slot.Add(r.name);
  ride.Add(Lot());
  ride.Add(std::move(RideModelOf(r.name).ride));
  ride.Add(Gate(r.colour)).At(kRideGate);
  ride.Add("Enter").At(kRideEnter);
  ride.Add("Exit").At(kRideExit).Yaw(-90);
  slot.Add(Unlocker(kRideUnlocker, 0, "SpotFill"));
  slot.Add("PlayerReset").At(kRidePlayerReset);
  return slot;
}

// The entrance: a ride of index 0 in the front fence, its queue on the fore-court.
constexpr V3 kEntrance{kMidX, 0, kFrontZ};

ParkNode EntranceSlot() {
  ParkNode slot("Slot101");
  slot.At(kEntrance);
  ParkNode& entrance = slot.Add("Entrance");
  entrance.Add(Gate("RideYellow"));
  const double g = kGateWidth / 2 + 0.3;
  entrance.Add(FenceRun("RailL", {-kArchHalf + 0.5, 0, 0}, {-g, 0, 0}, 0.9));
  entrance.Add(FenceRun("RailR", {g, 0, 0}, {kArchHalf - 0.5, 0, 0}, 0.9));
  entrance.Add("Enter").At({0, 0, 2.5});
  entrance.Add("Exit").At({0, 0, 3.5});
  slot.Add(Unlocker({0, 0, -3.6}, 0, "SpotFill"));
  slot.Add("PlayerReset").At({0, 0, -6.5});
  return slot;
}

// A conductor's slot: the staff member's place at the gate's seat and a staff unlock spot.
ParkNode StaffSlot(int num, V3 gateOrigin, double yaw) {
  ParkNode slot(N("Slot", num));
  const V3 seat = ToWorld(gateOrigin, yaw, kBooth);
  slot.At(seat).Yaw(yaw + 90);
  slot.Add("Content").Add("Conductor");
  const V3 spot = ToWorld(gateOrigin, yaw, kStaffSpot);
  // The spot in the slot's own space (the slot is turned a quarter further than the gate).
  const V3 d{spot.x - seat.x, 0, spot.z - seat.z};
  const double a = (yaw + 90) * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
  slot.Add(Unlocker({d.x * c - d.z * s, 0, d.x * s + d.z * c}, 0, "StaffFill"));
  slot.Add("EffectPos").At({0, 1.5, 0});
  return slot;
}

ParkNode Centres() {
  ParkNode c("Centres");
  c.Add("Centre0").At({kMidX, 0, 8.5});                   // waiting area in front of the entrance
  c.Add("Centre1").At({kMidX, 0, 43});                    // park centre
  c.Add("Centre2").At({(kExitX0 + kExitX1) / 2, 0, 18});  // gathering point by the way out
  c.Add("Centre3").At({16, 0, 12.4});                     // peep spot at the fence, looking in
  c.Add("Centre4").At({(kExitX0 + kExitX1) / 2, 0, 10});  // the way out, in front of the fence
  c.Add("Centre5").At({kMidX, 0, 17.5});                  // the avatar's start point
  return c;
}

ParkNode BusStop() {
  ParkNode stop("BusStop");
  stop.At({-3.8, 0, 7}).Trigger({2.4, 2.0, 2.4}, {0, 1.0, 0}).Model("Models/Park/BusStop");
  stop.Add("Pole").At({1.5, 0, 1.2}).Obstacle({0.4, 3, 0.4}, {0, 1.5, 0});
  stop.Add("UIAnchor").At({0, 2.6, 0});
  return stop;
}

}  // namespace

const std::vector<RideSpec>& Rides() {
  static const std::vector<RideSpec> rides = {
      {201, 1, "Carousel", "RideRed", {kLeftLotX, 0, kRows[0]}, -90},
      {301, 2, "Teacups", "RidePink", {kRightLotX, 0, kRows[0]}, 90},
      {401, 3, "Swings", "RideBlue", {kLeftLotX, 0, kRows[1]}, -90},
      {501, 4, "BumperCars", "RideGreen", {kRightLotX, 0, kRows[1]}, 90},
      {601, 5, "FerrisWheel", "RidePurple", {kLeftLotX, 0, kRows[2]}, -90},
      {701, 5, "Coaster", "RideOrange", {kRightLotX, 0, kRows[2]}, 90},  // visitors know five ride bits
  };
  return rides;
}

ParkNode ParkWild() {
  ParkNode wild("ParkWild");
  ParkNode& slots = wild.Add("Slots");
  slots.Add(EntranceSlot());
  for (const RideSpec& r : Rides()) slots.Add(RideSlot(r));
  ParkNode& staff = wild.Add("Staff");
  staff.Add(StaffSlot(102, kEntrance, 0));
  for (const RideSpec& r : Rides()) staff.Add(StaffSlot(r.slot + 1, ToWorld(r.centre, r.yaw, kRideGate), r.yaw));
  ParkNode& robot = staff.Add("Slot901");
  robot.At({kMidX, 0, 51.5});
  robot.Add("Content").Add("Robot");
  robot.Add(Unlocker({0, 0, 3.5}, 0, "StaffFill"));
  robot.Add("EffectPos").At({0, 1.5, 0});
  wild.Add(Centres());
  wild.Add("Spawn").At({12, 0, 5.5});
  wild.Add("Camp").At({-17, 0, 8}).Trigger({7, 2.5, 6}, {0, 1.25, 0});
  wild.Add(BusStop());
  return wild;
}

std::vector<std::pair<std::string, Json>> RideControllers() {
  std::vector<std::pair<std::string, Json>> out;
  for (const RideSpec& r : Rides()) out.emplace_back(RideController(r.name), RideModelOf(r.name).controller);
  return out;
}

}  // namespace parkgen
