#pragma once
// The park's six rides as models. Each is a tree of named nodes: "Base" (what stands still), the
// moving parts the ride's animator turns or carries ("Rotor", "Horse0", "Plate", "Cup0", "Top",
// "Chain0", "Wheel", "Cabin0", "Car0", ...), each with its own mesh, and the empty seats
// "Seat0", "Seat1", ... on them. The park's generator mirrors this tree into the ride's template,
// so the seats, the animator and the model meet on the same names and places.
#include <string>
#include <vector>

#include "platform/anim/AnimClips.h"
#include "platform/render/Model.h"

namespace modelgen {

// "Carousel", "Teacups", "Swings", "BumperCars", "FerrisWheel", "Coaster".
const std::vector<std::string>& RideNames();
// Where `name` stands in RideNames(); its size for a name that is not there.
size_t RideIndex(const std::string& name);
eng::ModelDraft RideDraft(const std::string& name);
// Resource path of a ride's model: "Models/Rides/Carousel".
std::string RideModelPath(const std::string& name);
// The loop the coaster's cars run: its track is laid along the same clip.
const eng::ClipShape& CoasterPath();
constexpr float kCoasterTrackY = 0.9f;

}  // namespace modelgen
