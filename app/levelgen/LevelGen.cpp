/*
 * Lays out a level piece by piece and returns it as a tree of JSON nodes. Builder keeps a cursor,
 * made of the last road point, the heading and the length so far; pieces move it on, and stations,
 * traffic and crowds are placed relative to it as the road grows. After Build, Level removes
 * vehicles that would wait on the road, bakes the points into a route and gathers the lists under
 * named nodes. RoadModel repeats Build with the same seed to mesh the road. Nodes refer to each
 * other by text paths such as Traffic/CarPath1, so names and paths must change together.
 */
#include "app/levelgen/LevelGen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "app/levelgen/RoadMesher.h"
#include "app/levelgen/Scenery.h"
#include "bus/PathRoute.h"
#include "bus/ProphecyMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;
using eng::Vec3;

constexpr float ROAD_WIDTH = 10;
constexpr float TURN_RADIUS = 14;
constexpr float STEP = 4;  // spacing of key points on straight road
// The tuning of the first bus: the timing assumes a driver who holds on from the start.
constexpr float BUS_SPEED = 20;
constexpr float BUS_ACCEL = 10;
constexpr float LEAD_DISTANCE = 40;  // traffic starts when the bus is this far from the crossing

// Rounds to thousandths and turns negative zero into plain zero: -0.0002 rounds to -0, which would
// otherwise be written with its sign.
float Round3(float v) {
  float r = std::round(v * 1000.f) / 1000.f;
  return std::fabs(r) < 5e-4f ? 0.f : r;
}
Json V3(const Vec3& v) { return Json::array({Round3(v.x), Round3(v.y), Round3(v.z)}); }
// Unit vector along a heading in degrees: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
Vec3 Dir(float yaw) {
  const float r = glm::radians(yaw);
  return {std::sin(r), 0, std::cos(r)};
}
// Unit vector to the right of a heading: 0 gives (1, 0, 0) and 90 gives (0, 0, -1). A negative
// factor on it means the left side.
Vec3 Right(float yaw) {
  const float r = glm::radians(yaw);
  return {std::cos(r), 0, -std::sin(r)};
}

// Seconds a bus holding on from rest needs to cover `d`.
float HoldTime(float d) {
  // Full speed is reached after 400 / 20 = 20 units, which takes 2 s.
  const float accelDist = BUS_SPEED * BUS_SPEED / (2 * BUS_ACCEL);
  if (d <= accelDist) return std::sqrt(2 * std::max(d, 0.f) / BUS_ACCEL);
  // Both branches give 2 s at 20 units, so the time has no jump there. 90 units take 2 + 70 / 20 =
  // 5.5 s.
  return BUS_SPEED / BUS_ACCEL + (d - accelDist) / BUS_SPEED;
}

Json ModelAt(const std::string& name, const Vec3& pos, float yaw, const std::string& model) {
  return Json{{"name", name},
              {"position", V3(pos)},
              {"rotation", V3({0, Round3(yaw), 0})},
              {"components", Json::array({Json{{"type", "Model"}, {"_path", model}}})}};
}

Json Box(const std::string& name, const Vec3& pos, float yaw, const Vec3& scale, const std::string& material,
         const char* mesh = "box") {
  return Json{{"name", name},
              {"position", V3(pos)},
              {"rotation", V3({0, Round3(yaw), 0})},
              {"scale", V3(scale)},
              {"components", Json::array({Json{{"type", "MeshFilter"}, {"_mesh", mesh}},
                                          Json{{"type", "MeshRenderer"}, {"_material", material}}})}};
}

// Holds the state of one level. The methods append to the lists and do not reset them, so Build
// may run only once on an object. Each draw from a random stream shifts the later draws from it,
// so the order of calls is part of the result.
struct Builder {
  int lv;
  std::mt19937_64 rng;
  // The origin is there from the start, so pos() has a point to return before any piece is laid.
  std::vector<Vec3> points{Vec3(0)};
  float length = 0;  // road length up to the last point
  float yaw = 0;     // heading: 0 is +Z, 90 is +X
  // People and decorations draw from their own stream, so the road and its traffic do not change
  // when they do.
  std::mt19937_64 rngPeople;
  RoadPlan plan;  // the road's mesh: the points are the path's, the crossings added as they come
  std::vector<Vec3> stationSpots, decorSpots, obstacleSpots;
  Json traffic = Json::array(), stations = Json::array(), obstacles = Json::array();
  Json crowds = Json::array(), decor = Json::array();
  // Codes in the order laid: 1 straight, 3 S-bend, 4 turn, 5 crossing.
  std::vector<int> pieceTypes;
  uint64_t seed;
  int crossings = 0, vehicles = 0, people = 0;

  Builder(int level, uint64_t seed_)
      : lv(level),
        rng(seed_ * 1000003ULL + static_cast<uint64_t>(level)),
        rngPeople(seed_ * 7919ULL + static_cast<uint64_t>(level)),
        seed(seed_) {}

  // Scales the engine's output by hand in 100000 steps. The standard fixes the number sequence of
  // mt19937_64 but not the results of its distributions.
  float Uniform(float a, float b) { return a + (b - a) * static_cast<float>(rng() % 100000) / 100000.f; }
  // Gives 0 to n - 1; n must be above zero.
  int Pick(int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); }
  float UniformP(float a, float b) { return a + (b - a) * static_cast<float>(rngPeople() % 100000) / 100000.f; }
  int PickP(int n) { return static_cast<int>(rngPeople() % static_cast<uint64_t>(n)); }
  Vec3 pos() const { return points.back(); }

  void Add(const Vec3& p) {
    const Vec3 from = points.back();
    const float seg = glm::length(p - from);
    // A point almost on top of the last one is dropped and adds no length, so no segment of the
    // road has zero length.
    if (seg < 0.05f) return;
    points.push_back(p);
    length += seg;
  }

  void Straight(float len) {
    pieceTypes.push_back(1);
    const Vec3 start = pos();
    // The spacing stretches to fit whole steps: 70 units make 18 steps of about 3.9. Points are
    // measured from the start of the piece, so rounding errors do not build up.
    const int n = std::max(1, static_cast<int>(std::round(len / STEP)));
    for (int i = 1; i <= n; ++i) Add(start + Dir(yaw) * (len * static_cast<float>(i) / static_cast<float>(n)));
  }

  // 90° to the right (+1) or left (−1).
  void Turn(int side) {
    pieceTypes.push_back(4);
    // The centre lies 14 units to the side of the turn. From the origin at heading 0, a right turn
    // circles (14, 0, 0) in ten steps of 9° and ends at (14, 0, 14) with heading 90.
    const Vec3 centre = pos() + Right(yaw) * (TURN_RADIUS * static_cast<float>(side));
    const float startYaw = yaw;
    for (int i = 1; i <= 10; ++i) {
      const float a = startYaw + static_cast<float>(side) * 9.f * static_cast<float>(i);
      Add(centre - Right(a) * (TURN_RADIUS * static_cast<float>(side)));
    }
    yaw = startYaw + 90.f * static_cast<float>(side);
  }

  // Shifts the road sideways by `offset` over `len`, ending on the same heading.
  void SBend(float len, float offset) {
    pieceTypes.push_back(3);
    const Vec3 start = pos();
    for (int i = 1; i <= 12; ++i) {
      const float t = static_cast<float>(i) / 12.f;
      // Half a cosine wave: the shift is 0 at the start, half the offset in the middle and all of
      // it at the end. It is level at both ends, so yaw stays as it is.
      const float side = offset * (1 - std::cos(glm::pi<float>() * t)) * 0.5f;
      Add(start + Dir(yaw) * (len * t) + Right(yaw) * side);
    }
    // Left of the bend's middle, 2.5 units beyond the road's edge. With an offset of 6 the road is
    // 3 to the right there and the obstacle 4.5 to the left.
    Obstacle(start + Dir(yaw) * (len * 0.5f) + Right(yaw) * (offset * 0.5f - (ROAD_WIDTH * 0.5f + 2.5f)));
  }

  // Passengers waiting at a station: more as the levels go on (the park's toll lives on them).
  int StationPassengers() { return lv == 1 ? 3 : std::min(2 + lv / 4 + PickP(2), 8); }

  // A station on the right of the road 12 units back; its trigger reaches over the kerb to the
  // bus's door and its passengers wait on the area behind the kerb.
  void Station() {
    // Call this after a straight of more than 12 units, as Build does; otherwise the spot 12 back
    // along the present heading may not lie on the road.
    const Vec3 at = pos() - Dir(yaw) * 12.f;
    const Vec3 side = Right(yaw);
    const int idx = static_cast<int>(stations.size());
    const std::string name = "BusStation" + std::to_string(idx);
    Json area = Box("Area", {1, 0.02f, 0}, 0, {2.4f, 0.04f, 7}, "StationArea");
    area["components"].push_back(Json{{"type", "RectSlotArea"}});
    // The node stands 6.5 right of the centre line and its trigger covers the 6 units to its left,
    // so it reaches from 0.5 to 6.5. The _sitArea path relies on this name and on the Stations
    // node that Level adds.
    Json s{
        {"name", name},
        {"tag", "BusStation"},
        {"position", V3(at + side * (ROAD_WIDTH * 0.5f + 1.5f))},
        {"rotation", V3({0, Round3(yaw), 0})},
        {"components",
         Json::array(
             {Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", V3({-3, 1, 0})}, {"size", V3({6, 2, 10})}},
              Json{{"type", "BusStation"},
                   {"cntPassengers", StationPassengers()},
                   {"idxInLevel", idx},
                   {"_sitArea", "Stations/" + name + "/Area"}}})},
        {"children", Json::array({ModelAt("Shelter", {2.6f, 0, 0}, 0, "Models/Places/Station"), area})}};
    stations.push_back(s);
    stationSpots.push_back(at + side * (ROAD_WIDTH * 0.5f + 5));
  }

  // One walking person on a lane in level space, started when the bus reaches `startAt` (its
  // group's delay bomber sets that). Ragdoll people get a random look; the others a fixed one.
  Json Person(const std::string& group, bool puppet, const Vec3& from, const Vec3& to, float speed) {
    static const char* looks[] = {"Worker", "Granny", "Office", "Student", "Tourist"};
    // One counter serves both kinds, so the numbers do not repeat within a level.
    const std::string name = (puppet ? "Puppet" : "Walker") + std::to_string(++people);
    Json comps = Json::array({Json{{"type", "BoxCollider"},
                                   {"isTrigger", true},
                                   {"center", V3({0, 0.9f, 0})},
                                   {"size", V3({0.8f, 1.8f, 0.8f})}},
                              Json{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}, {"mass", 2}},
                              Json{{"type", "OneWayVehicle"},
                                   {"zellTag", "Enemy"},
                                   {"desireVelocity", Round3(speed)},
                                   {"tlBegin", V3(from)},
                                   {"tlEnd", V3(to)},
                                   {"_forceCrashed", 6}}});
    Json p{{"name", name}, {"position", V3(from)}};
    if (puppet) {
      comps.push_back(Json{{"type", "PuppetInCrowd"}, {"_forceCrash", 10}});
    } else {
      // Only walkers draw these random values. _objOutlook must lead to the Look child made just
      // below.
      comps.push_back(Json{{"type", "NormalInCrowd"},
                           {"_stayWhileCrashed", PickP(2) == 0},
                           {"_objOutlook", "Crowds/" + group + "/" + name + "/Look"},
                           {"_sizeRange", Json::array({1.35f, 1.6f})}});
      p["children"] =
          Json::array({Json{{"name", "Look"}, {"prefab", std::string("Prefabs/Passenger_") + looks[PickP(5)]}}});
    }
    p["components"] = comps;
    return p;
  }

  // People along a straight that starts at `start` and runs `len`: walkers on both pavements, and
  // from level 3 now and then (never on the first straight) one who crosses the road ahead of the bus. The group starts
  // moving when the bus is 45 units short of the straight's middle.
  void Crowd(const Vec3& start, float startDist, float len, bool mayCross = true) {
    const std::string group = "Crowd" + std::to_string(crowds.size());
    const Vec3 fwd = Dir(yaw), side = Right(yaw);
    Json members = Json::array();
    const int walkers = 1 + PickP(3);
    for (int i = 0; i < walkers; ++i) {
      // 7.2 to 8.7 units from the centre line, on either side.
      const float lateral = (PickP(2) ? 1.f : -1.f) * (ROAD_WIDTH * 0.5f + 2.2f + UniformP(0, 1.5f));
      const bool along = PickP(2) == 0;
      // One end falls in the first 30% of the straight and the other in the last 30%; `along`
      // decides which of them the walker starts from.
      const Vec3 a = start + fwd * UniformP(0, len * 0.3f) + side * lateral,
                 b = start + fwd * (len * UniformP(0.7f, 1.f)) + side * lateral;
      members.push_back(Person(group, PickP(2) == 0, along ? a : b, along ? b : a, UniformP(1.2f, 2.2f)));
    }
    // The draw stands last in the condition, so levels 1 and 2 take nothing from the people's
    // stream here.
    if (mayCross && lv >= 3 && PickP(2) == 0) {
      const float s = PickP(2) ? 1.f : -1.f;
      // The crosser has 18 units to walk, 9 of them to the centre line. The bus covers its 45
      // units in 2.25 s at full speed, and in that time a speed of 2.5 covers about 5.6.
      const Vec3 mid = start + fwd * (len * 0.5f);
      members.push_back(Person(group, true, mid - side * (s * (ROAD_WIDTH * 0.5f + 4)),
                               mid + side * (s * (ROAD_WIDTH * 0.5f + 4)), 2.5f));
    }
    // A straight of 50 that begins at 120 gives 120 + 25 - 45 = 100. The level's first crowd would
    // give 20 - 45, so it is held at 0.
    crowds.push_back(
        Json{{"name", group},
             {"components", Json::array({Json{{"type", "DelayBommer"},
                                              {"distance2Crash", Round3(std::max(0.f, startDist + len * 0.5f - 45))},
                                              {"delay2Crash", 0}}})},
             {"children", members}});
  }

  // Roadside decorations, well clear of the road: a windmill turning, a skewer rolling.
  void Decoration(const Vec3& at) {
    const float s = PickP(2) ? 1.f : -1.f;
    const Vec3 p = at + Right(yaw) * (s * (ROAD_WIDTH * 0.5f + 7 + UniformP(0, 4)));
    decorSpots.push_back(p);
    // Warning lights go into the same list, so the numbers run on across windmills, skewers and
    // lights.
    const int n = static_cast<int>(decor.size());
    if (PickP(2) == 0) {
      Json blades = Box("Blades", {0, 4, -0.4f}, 0, {0.5f, 4, 0.12f}, "FinishArch");
      blades["components"].push_back(Json{{"type", "AutoRotater"},
                                          {"from", V3({0, 0, 0})},
                                          {"to", V3({0, 0, 360})},
                                          {"duration", Round3(UniformP(2, 4))}});
      decor.push_back(Json{{"name", "Windmill" + std::to_string(n)},
                           {"position", V3(p)},
                           {"rotation", V3({0, Round3(yaw), 0})},
                           {"children", Json::array({Box("Pole", {0, 2, 0}, 0, {0.3f, 4, 0.3f}, "Station"), blades})}});
    } else {
      Json spit = Box("Spit", {0, 1.2f, 0}, 0, {0.5f, 3, 0.5f}, "Barrel", "cylinder");
      spit["components"].push_back(Json{{"type", "SkewerAutoRoller"}});
      decor.push_back(
          Json{{"name", "Skewer" + std::to_string(n)},
               {"position", V3(p)},
               {"children", Json::array({Box("PostA", {-1.6f, 0.6f, 0}, 0, {0.2f, 1.2f, 0.2f}, "Station"),
                                         Box("PostB", {1.6f, 0.6f, 0}, 0, {0.2f, 1.2f, 0.2f}, "Station"), spit})}});
    }
  }

  // A warning light beside a crossing that goes out once the crossing car has gone past.
  void WarningLight(const Vec3& crash) {
    const std::string name = "Warning" + std::to_string(decor.size());
    // The parent node has no rotation, so the offset is worked out in level axes: 6.5 left of the
    // centre line and 8 short of the crossing.
    Json post{{"name", "Post"},
              {"position", V3(Right(yaw) * -(ROAD_WIDTH * 0.5f + 1.5f) - Dir(yaw) * 8.f)},
              {"components", Json::array({Json{{"type", "Animator"}, {"controller", "Animators/Warning"}}})},
              {"children", Json::array({Box("Pole", {0, 1.5f, 0}, 0, {0.2f, 3, 0.2f}, "Station"),
                                        Box("Lamp", {0, 3.2f, 0}, 0, {0.7f, 0.35f, 0.35f}, "Cone")})}};
    // This box is not turned with the road. Headings are multiples of 90°, so a square fits the
    // crossing whichever way the road runs.
    decor.push_back(
        Json{{"name", name},
             {"position", V3(crash)},
             {"components", Json::array({Json{{"type", "BoxCollider"},
                                              {"isTrigger", true},
                                              {"center", V3({0, 1, 0})},
                                              {"size", V3({ROAD_WIDTH, 2, ROAD_WIDTH})}},
                                         Json{{"type", "WarningSwitch"}, {"_anmWarning", "Decor/" + name + "/Post"}}})},
             {"children", Json::array({post})}});
  }

  // Draws from rng, not from the people's stream, so adding or removing a call changes the road
  // laid after it.
  void Obstacle(const Vec3& at) {
    const bool cone = Pick(2) == 0;
    Json o = Box("Obstacle" + std::to_string(obstacles.size()), at + Vec3(0, 0.6f, 0), Uniform(0, 90),
                 cone ? Vec3(0.8f, 1.2f, 0.8f) : Vec3(1.2f), cone ? "Cone" : "Barrel", cone ? "cone" : "cylinder");
    o["tag"] = "Enemy";
    obstacleSpots.push_back(at);
    o["components"].push_back(Json{{"type", "BoxCollider"}, {"isTrigger", true}});
    o["components"].push_back(Json{{"type", "Rigidbody"}, {"isKinematic", true}, {"mass", 3}});
    o["components"].push_back(Json{{"type", "NormalCrashAwayItem"}, {"_forceCrashed", 12}});
    obstacles.push_back(o);
  }

  // What is needed later to judge a vehicle's starting place: where it stands, and the point
  // around which being near the road is allowed.
  struct Waiting {
    size_t index;  // in `traffic`
    Vec3 at, crash;
  };
  std::vector<Waiting> waiting;
  // Set before Vehicle is called, which copies it into the new Waiting entry.
  Vec3 crashHere{0};

  Json Vehicle(const std::string& kind, const Vec3& at, float speed, float startAt, Json fields, bool truck) {
    // The index is the slot this vehicle is about to take, so the caller must push the result
    // before anything else goes into traffic.
    waiting.push_back({traffic.size(), at, crashHere});
    Json comp{
        {"type", kind}, {"zellTag", "EnemyCar"}, {"desireVelocity", Round3(speed)}, {"distance2Move", Round3(startAt)}};
    // Written after the common fields, so a kind's own value wins over a common one of the same
    // name.
    for (auto& [k, v] : fields.items()) comp[k] = v;
    ++vehicles;
    return Json{{"name", kind + std::to_string(vehicles)},
                {"prefab", truck ? "Prefabs/TrafficTruck" : "Prefabs/TrafficCar"},
                {"position", V3(at)},
                {"components", Json::array({comp})}};
  }

  // Oncoming traffic in the other lane: it never meets the bus.
  void Oncoming(float len) {
    const Vec3 lane = Right(yaw) * -(ROAD_WIDTH * 0.3f);
    // Must run before the straight is laid, while pos() and length still describe its near end.
    // The car starts at the far end and drives back, 3 units left of the centre line.
    const Vec3 begin = pos() + Dir(yaw) * len + lane, end = pos() + lane;
    // Taking the car's own start as the crash point makes RoadGap leave out the road around it. At
    // 3 units from the centre line the car would otherwise be dropped.
    crashHere = begin;
    const float startAt = std::max(0.f, length - 40.f);
    traffic.push_back(Vehicle(
        "OneWayCar", begin, 8.f + 0.3f * static_cast<float>(lv), startAt,
        Json{{"tlBegin", V3(begin)}, {"tlEnd", V3(end)}, {"_destoryOnEnd", true}, {"_forceCrashed", 0}}, false));
  }

  // A straight piece with a side road across its middle and traffic timed to the bus.
  void Crossing(bool harmless) {
    pieceTypes.push_back(5);
    const float len = 40;
    const Vec3 start = pos();
    const Vec3 crash = start + Dir(yaw) * (len * 0.5f);
    // Read before the loop below adds this piece to length.
    const float crashDist = length + len * 0.5f;
    crashHere = crash;
    const Vec3 across = Right(yaw) * (Pick(2) ? 1.f : -1.f);
    plan.crossings.push_back({crash, across});
    const int n = static_cast<int>(std::round(len / STEP));
    for (int i = 1; i <= n; ++i) Add(start + Dir(yaw) * (len * static_cast<float>(i) / static_cast<float>(n)));

    const float speed = 8.f + 0.35f * static_cast<float>(lv) + Uniform(0, 2);
    // Build lays at least 60 units first, so this is at least 40 and the bus is already at full
    // speed.
    const float startAt = crashDist - LEAD_DISTANCE;
    // With 70 units before the piece, crashDist is 90 and startAt 50, so the bus needs 5.5 - 3.5 =
    // 2 s for the last 40.
    float arrive = HoldTime(crashDist) - HoldTime(startAt);
    const Vec3 begin = crash - across * 40.f, end = crash + across * 40.f;
    if (harmless) arrive += 0.5f * glm::length(end - begin) / speed;  // half a lap off: far away as the bus passes
    const bool truck = Pick(3) == 0;
    // The count so far moves the choice along: the first crossing gets kind 0 or 1, the second 1
    // or 2, the fifth 4 or 0. A harmless crossing makes no draw here.
    const int kind = harmless ? 0 : (crossings + Pick(2)) % 5;
    if (!harmless) WarningLight(crash);
    ++crossings;
    switch (kind) {
      case 0: {  // crossing car, lane authored in level space
        const Vec3 at = ProphecyMaster::CalPoint2Crash(arrive, begin, end, crash, speed);
        traffic.push_back(
            Vehicle("CrossCar", at, speed, startAt, Json{{"tlBegin", V3(begin)}, {"tlEnd", V3(end)}}, truck));
        break;
      }
      case 1: {  // one-way car that drives once across
        // Set back by the distance driven in the time the bus needs: 20 units at speed 10 for 2 s.
        const Vec3 from = crash - across * (speed * arrive);
        traffic.push_back(Vehicle("OneWayCar", from, speed, startAt,
                                  Json{{"tlBegin", V3(from)},
                                       {"tlEnd", V3(crash + across * 30.f)},
                                       {"_destoryOnEnd", true},
                                       {"deltaTime2Crash", Round3(arrive)}},
                                  truck));
        break;
      }
      case 2: {  // a car on a road of its own: across, then turning away along the bus's road
        const std::string pathName = "CarPath" + std::to_string(crossings);
        std::vector<Vec3> pts;
        const Vec3 from = crash - across * (speed * arrive);
        for (int i = 0; i <= 8; ++i)
          pts.push_back(from + (crash + across * 8.f - from) * (static_cast<float>(i) / 8.f));
        // Centre of a quarter circle of radius 10. Angle 0 is the end of the straight run, 8 past
        // the crossing; at 90° the car is 18 across and 10 back, heading against the bus's
        // direction.
        const Vec3 c = crash + across * 8.f + Dir(yaw) * -10.f;
        for (int i = 1; i <= 6; ++i) {
          const float a = glm::radians(15.f * static_cast<float>(i));
          pts.push_back(c + Dir(yaw) * (10.f * std::cos(a)) + across * (10.f * std::sin(a)));
        }
        for (int i = 1; i <= 4; ++i) pts.push_back(pts.back() - Dir(yaw) * 8.f);
        // The path goes into traffic before Vehicle is called, so the index Vehicle notes is the
        // car's own.
        traffic.push_back(Json{{"name", pathName}, {"components", Json::array({Bake(pts)})}});
        traffic.push_back(Vehicle("BezierPathVehicle", from, speed, startAt,
                                  Json{{"path", "Traffic/" + pathName}, {"tlBegin", V3(from)}, {"tlEnd", V3(pts[1])}},
                                  truck));
        break;
      }
      case 3: {  // shuttle on a lane in the crossing's own space
        const Vec3 at = ProphecyMaster::CalPoint2Crash(arrive, begin, end, crash, speed);
        traffic.push_back(
            Vehicle("LoopVehicle", at, speed, startAt, Json{{"tlBegin", V3(begin)}, {"tlEnd", V3(end)}}, truck));
        break;
      }
      default: {  // a local loop: a short lane that shuttles over the crossing
        // This lane is 50 units long, not 80, and the starting point is worked out on it.
        const Vec3 b = crash - across * 25.f, e = crash + across * 25.f;
        const Vec3 at = ProphecyMaster::CalPoint2Crash(arrive, b, e, crash, speed);
        traffic.push_back(
            Vehicle("LocalLoopVehicle", at, speed, startAt, Json{{"tlBegin", V3(b)}, {"tlEnd", V3(e)}}, truck));
        break;
      }
    }
  }

  static Json Bake(const std::vector<Vec3>& pts) {
    // The route is computed by a real component on a game object. An engine is started for it if
    // none is running, and only that one is shut down again, so a caller's engine stays up.
    const bool own = !eng::Engine::running();
    if (own) eng::Engine::Init();
    eng::GameObject* g = eng::GameObject::Create("Bake");
    auto* route = g->AddComponent<PathRoute>();
    route->AppendPos(pts);
    Json keys = Json::array(), dists = Json::array();
    for (const Vec3& p : route->_lstKeyPos) keys.push_back(V3(p));
    for (float d : route->_lstDistanceFromBegin) dists.push_back(Round3(d));
    Json comp{{"type", "PathRoute"},
              {"_lstKeyPos", keys},
              {"_lstDistanceFromBegin", dists},
              {"_totalLength", Round3(route->distance())}};
    // The JSON already holds the values, so the object can go, and it goes before the engine does.
    eng::DestroyImmediate(g);
    if (own) eng::Engine::Shutdown();
    return comp;
  }

  // Lays the whole road: an opening straight with a station, a run of random pieces, then a
  // straight, the last station and 30 units to the finish. This must come before anything that
  // needs the finished road.
  void Build() {
    const bool intro = lv == 1;
    Straight(intro ? 60 : 70);
    Crowd(Vec3(0), 0, 40, false);
    Decoration(Dir(yaw) * 30.f);
    Station();
    const int pieces = intro ? 5 : 5 + lv / 2;
    // Level 2 gets 0.31 and level 12 reaches the cap of 0.6. Turns and S-bends take 0.2 each and
    // plain straights the rest, so from level 12 on no share is left for straights.
    const float crossShare = intro ? 0 : std::min(0.25f + 0.03f * static_cast<float>(lv), 0.6f);
    int lastTurn = 0;  // keeps the road heading forward: never two turns the same way in a row
    for (int i = 0; i < pieces; ++i) {
      // Drawn even for the pieces whose kind is fixed below: a harmless crossing as level 1's
      // third piece, a real one as every other level's second.
      const float r = Uniform(0, 1);
      if (intro && i == 2)
        Crossing(true);
      else if (!intro && i == 1)
        Crossing(false);
      else if (r < crossShare)
        Crossing(false);
      else if (r < crossShare + 0.2f) {
        // lastTurn holds a turn not yet undone. The next turn goes the other way and clears it, so
        // the heading is 0, 90 or -90 and the road does not double back.
        int side = lastTurn != 0 ? -lastTurn : (Pick(2) ? 1 : -1);
        Turn(side);
        lastTurn = lastTurn == 0 ? side : 0;
      } else if (r < crossShare + 0.4f)
        SBend(36, Pick(2) ? 6.f : -6.f);
      else {
        const float len = Uniform(30, 50 + 2.f * static_cast<float>(lv));
        // The start and its distance are kept because Straight moves both on, and the crowd is
        // placed afterwards.
        const Vec3 from = pos();
        const float fromDist = length;
        Oncoming(len);
        Straight(len);
        if (PickP(3) != 0) Crowd(from, fromDist, len);
        if (PickP(2) == 0) Decoration(from + Dir(yaw) * (len * 0.5f));
        if (Pick(3) == 0) Station();
      }
      if (Pick(2) == 0)
        Obstacle(pos() + Right(yaw) * (ROAD_WIDTH * 0.5f + 2.f + Uniform(0, 3)) * (Pick(2) ? 1.f : -1.f));
    }
    // Undoes an open turn, so the road ends on the heading it began with.
    if (lastTurn != 0) Turn(-lastTurn);
    Straight(40);
    Station();
    Straight(30);
  }

  Json Finish() const {
    const Vec3 end = pos();
    // Ending is a child of the trigger, so its offset cancels the trigger's: (0, 1, -6) + (9, -1,
    // 6) puts it at (9, 0, 0), beside the arch. The trigger itself lies 6 units before the road's
    // end and is 2 wider than the road.
    return Json{
        {"name", "Finish"},
        {"position", V3(end)},
        {"rotation", V3({0, Round3(yaw), 0})},
        {"children",
         Json::array(
             {Json{{"name", "In"}},
              Json{{"name", "FinishTrigger"},
                   {"tag", "Finish"},
                   {"position", V3({0, 1, -6})},
                   {"components",
                    Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", V3({12, 3, 2})}}})},
                   {"children", Json::array({Json{{"name", "Ending"}, {"position", V3({9, -1, 6})}}})}},
              ModelAt("Arch", Vec3(0), 0, "Models/Places/TollGate")})}};
  }

  // Distance from p to the road, leaving out the part within `skip` of `near`.
  float RoadGap(const Vec3& p, const Vec3& near, float skip) const {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec3 a = points[i], b = points[i + 1];
      // Judged by the segment's middle. If all segments are skipped, the result stays at 1e9,
      // which counts as far from the road.
      if (glm::length((a + b) * 0.5f - near) < skip) continue;
      const Vec3 ab = b - a;
      // Projects p onto the segment and clamps to its ends; the small floor keeps a segment of no
      // length from dividing by zero.
      const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
      best = std::min(best, glm::length(p - (a + ab * t)));
    }
    return best;
  }

  // A vehicle waiting for its start must not stand on the road the bus has still to drive.
  void DropVehiclesWaitingOnTheRoad() {
    // Vehicles are marked first and traffic is rebuilt once, because the indices in `waiting` fit
    // only the list as Build left it. A vehicle is dropped when it is less than 5 + 4 = 9 units
    // from the centre line.
    std::vector<bool> drop(traffic.size(), false);
    for (const Waiting& w : waiting)
      if (RoadGap(w.at, w.crash, 20.f) < ROAD_WIDTH * 0.5f + 4.f) drop[w.index] = true;
    Json kept = Json::array();
    for (size_t i = 0; i < traffic.size(); ++i)
      if (!drop[i]) kept.push_back(traffic[i]);
    traffic = kept;
  }

  // What the scenery must keep clear of, and the road's plan.
  RoadPlan Road() const {
    // Until this point plan holds only the crossings; the points and the width are filled into the
    // copy.
    RoadPlan r = plan;
    r.points = points;
    r.width = ROAD_WIDTH;
    return r;
  }

  Json SceneryNode() const {
    // The theme runs from 1 to 5 and starts over at level 6. Level writes the same formula into
    // LevelInfo, so change both together.
    SceneryPlan sp{Road(), stationSpots, decorSpots, obstacleSpots, (lv - 1) % 5 + 1};
    return Json{{"name", "Scenery"}, {"children", PlaceScenery(sp, seed * 104729ULL + static_cast<uint64_t>(lv))}};
  }

  Json Level() {
    // The order matters: dropping vehicles needs the complete road, and the lists must be final
    // before they are copied into the tree below.
    Build();
    DropVehiclesWaitingOnTheRoad();
    Json types = Json::array();
    for (int t : pieceTypes) types.push_back(t);
    Json lvl{
        {"name", "Level_" + std::string(lv < 10 ? "0" : "") + std::to_string(lv)},
        {"components",
         Json::array(
             {Json{{"type", "LevelInfo"}, {"theme", (lv - 1) % 5 + 1}},
              Json{{"type", "RoadMakerDataEditorOnly"}, {"totalLength", Round3(length)}, {"lstRoadTypes", types}}})},
        {"children",
         Json::array({Json{{"name", "Path"}, {"components", Json::array({Bake(points)})}},
                      Json{{"name", "Road"},
                           {"components", Json::array({Json{{"type", "Model"}, {"_path", RoadResource(lv)}}})}},
                      Json{{"name", "Stations"}, {"children", stations}},
                      Json{{"name", "Traffic"}, {"children", traffic}},
                      Json{{"name", "Obstacles"}, {"children", obstacles}},
                      Json{{"name", "Crowds"}, {"children", crowds}}, Json{{"name", "Decor"}, {"children", decor}},
                      Finish(), ModelAt("Depot", {0, 0, -12}, 0, "Models/Places/Depot"), SceneryNode()})}};
    return lvl;
  }
};

}  // namespace

std::string LevelResource(int lv) {
  char name[32];
  std::snprintf(name, sizeof name, "Levels/Level_%02d", lv);
  return name;
}

// A fresh Builder for each call, so nothing carries over from one level to the next.
nlohmann::ordered_json MakeLevel(int lv, uint64_t seed) { return Builder(lv, seed).Level(); }

// One space of indent and a closing newline; ordered_json keeps the keys in the order they were
// added.
std::string LevelText(int lv, uint64_t seed) { return MakeLevel(lv, seed).dump(1) + "\n"; }

std::string RoadResource(int lv) {
  char name[40];
  std::snprintf(name, sizeof name, "Models/Roads/Level_%02d", lv);
  return name;
}

// Runs the same Build as MakeLevel, so the mesh follows the points baked into the level's Path.
// Dropping vehicles and placing scenery are left out because neither moves the road.
eng::ModelDraft RoadModel(int lv, uint64_t seed) {
  Builder b(lv, seed);
  b.Build();
  return MeshRoad(b.Road());
}

}  // namespace levelgen
