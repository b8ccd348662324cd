#pragma once
// Scenery and park furniture, each a small object tree standing on the ground at its origin.
#include <string>

#include "app/parkgen/ParkNode.h"

namespace parkgen {

ParkNode Tree(std::string name, V3 at, double height, bool pine);
ParkNode Bench(std::string name, V3 at, double yaw);
ParkNode Lamp(std::string name, V3 at);
// A raised flower bed of one of the sizes modelgen makes (Models/Decor/FlowerBed…).
ParkNode FlowerBed(std::string name, V3 at, double width, double depth);
ParkNode Fountain(std::string name, V3 at);
// A picket fence from `a` to `b` on the ground, one collider and one obstacle for the run.
ParkNode FenceRun(std::string name, V3 a, V3 b, double height = 1.0);
// A flat patch of ground colour (no collider: the walkable ground lies below it).
ParkNode Patch(std::string name, const char* material, double x0, double z0, double x1, double z1, double lift);
// A square marked on the ground: a frame and a fill.
ParkNode Spot(std::string name, double size, const char* fill);
// The gate's posts and header in the ride's colour, across an opening of `width`.
ParkNode GateFrame(const char* colour, double width);
// An open kiosk with a counter facing +x and a chair behind it.
ParkNode Booth(const char* colour);
// The money hub's mat.
ParkNode HubMat(double width, double depth);
// A queue's rope on three posts, running 4.8 from the origin along +x.
ParkNode QueueRopes();
// A parked car ("Blue", "Red", "Yellow", "White", "Green"), its nose towards local +z.
ParkNode ParkedCar(std::string name, V3 at, double yaw, const char* colour);
// A flag pole with its cloth in a ride's colour ("RideRed").
ParkNode Flag(std::string name, V3 at, const char* colour);
// A patch of "Gravel", "Sand", "Meadow" or "Stones" on the lawn; drawn only, nothing walks round it.
ParkNode GroundPatch(std::string name, const char* kind, V3 at, double yaw, double scale);

}  // namespace parkgen
