// The scene paths of every place the game code wires to, by role.
#include "app/parkgen/ParkGeometry.h"
#include "app/parkgen/ParkLayout.h"
#include "app/parkgen/RideModels.h"

namespace parkgen {

namespace {

// The object names here must match those the gate is built with, since the paths are put together
// as text and not looked up in the tree. Places run from Place0 to Place4 for a kQueuePlaces of 5.
Json GatePaths(const std::string& gate) {
  Json places = Json::array();
  for (int i = 0; i < geo::kQueuePlaces; ++i) places.push_back(gate + "/Queue/Place" + std::to_string(i));
  return {{"gate", gate},        {"checker", gate + "/Checker"}, {"queue", gate + "/Queue"},
          {"places", places},    {"sit", gate + "/Booth/Sit"},   {"sitUI", gate + "/Booth/Sit/UIAnchor"},
          {"hub", gate + "/Hub"}};
}

// `content` is passed in because its last part differs by slot: the ride's own name for a ride,
// "Entrance" for the entrance.
Json SlotPaths(const std::string& slot, const std::string& content) {
  return {{"slotObject", slot},
          {"content", content},
          {"unlocker", slot + "/Unlocker"},
          {"unlockerUI", slot + "/Unlocker/UIAnchor"},
          {"playerReset", slot + "/PlayerReset"}};
}

// For slot 201 named "Carousel" the ride's path is "ParkWild/Slots/Slot201/Carousel", and the
// other paths but the slot's own hang below it. The update calls merge the shared groups of keys
// into this object, and would overwrite a key of the same name.
Json RidePaths(const RideSpec& r) {
  const std::string slot = "ParkWild/Slots/Slot" + std::to_string(r.slot), ride = slot + "/" + r.name;
  Json j = {{"slot", r.slot}, {"idx", r.idx}, {"name", r.name}};
  j.update(SlotPaths(slot, ride));
  j["ride"] = ride;
  j["animator"] = ride + "/Ride";
  j["controller"] = RideController(r.name);
  j.update(GatePaths(ride + "/Gate0"));
  j["enter"] = ride + "/Enter";
  j["exit"] = ride + "/Exit";
  Json seats = Json::array();
  // Seats are read from the ride's model, so their number and order follow the model's tree.
  // PathsOf leaves out the root's own name, hence the "/Ride/" put in front.
  for (const std::string& s : RideModelOf(r.name).ride.PathsOf("Seat")) seats.push_back(ride + "/Ride/" + s);
  j["seats"] = seats;
  return j;
}

// `num` is the staff member's own slot and `forSlot` the slot served. `sit` lies at that slot's
// gate, outside the staff object, so the caller has to supply it.
Json StaffPaths(int num, int forSlot, const std::string& sit) {
  const std::string slot = "ParkWild/Staff/Slot" + std::to_string(num);
  Json j = {{"slot", num},
            {"preSlot", forSlot},
            {"slotObject", slot},
            {"content", slot + "/Content"},
            {"conductor", slot + "/Content/Conductor"},
            {"sit", sit},
            {"unlocker", slot + "/Unlocker"},
            {"unlockerUI", slot + "/Unlocker/UIAnchor"},
            {"effect", slot + "/EffectPos"}};
  return j;
}

}  // namespace

Json LayoutPaths() {
  Json j;
  j["grounds"] = "ParkGrounds";
  j["wild"] = "ParkWild";
  j["tollGate"] = "ParkGrounds/TollGate";
  j["tollHub"] = "ParkGrounds/TollHub";
  j["spawn"] = "ParkWild/Spawn";
  j["camp"] = "ParkWild/Camp";
  j["busStop"] = "ParkWild/BusStop";
  j["busStopUI"] = "ParkWild/BusStop/UIAnchor";
  Json centres = Json::array();
  for (int i = 0; i < 6; ++i) centres.push_back("ParkWild/Centres/Centre" + std::to_string(i));
  j["waitingCentres"] = centres;
  // The entrance takes the same slot and gate keys as a ride, but has no animator, controller or
  // seats.
  Json entrance = {{"slot", 101}, {"idx", 0}, {"name", "Entrance"}};
  entrance.update(SlotPaths("ParkWild/Slots/Slot101", "ParkWild/Slots/Slot101/Entrance"));
  entrance["ride"] = "ParkWild/Slots/Slot101/Entrance";
  entrance.update(GatePaths("ParkWild/Slots/Slot101/Entrance/Gate0"));
  entrance["enter"] = "ParkWild/Slots/Slot101/Entrance/Enter";
  entrance["exit"] = "ParkWild/Slots/Slot101/Entrance/Exit";
  j["entrance"] = entrance;
  Json rides = Json::array(), staff = Json::array();
  // Staff for the entrance comes first, so staff entry i + 1 belongs to ride entry i.
  staff.push_back(StaffPaths(102, 101, entrance["sit"]));
  for (const RideSpec& r : Rides()) {
    Json ride = RidePaths(r);
    // A ride's staff slot is its own number plus one: 201 is served by 202. The seat path has to
    // be read before `ride` is moved into the list below, which leaves it without its content.
    staff.push_back(StaffPaths(r.slot + 1, r.slot, ride["sit"]));
    rides.push_back(std::move(ride));
  }
  j["rides"] = rides;
  j["staff"] = staff;
  j["robot"] = {{"slot", 901},
                {"slotObject", "ParkWild/Staff/Slot901"},
                {"content", "ParkWild/Staff/Slot901/Content"},
                {"robot", "ParkWild/Staff/Slot901/Content/Robot"},
                {"unlocker", "ParkWild/Staff/Slot901/Unlocker"},
                {"unlockerUI", "ParkWild/Staff/Slot901/Unlocker/UIAnchor"},
                {"effect", "ParkWild/Staff/Slot901/EffectPos"}};
  return j;
}

}  // namespace parkgen
