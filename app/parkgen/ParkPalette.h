#pragma once
// The park's shared materials: lawn and paths low in saturation, the rides in the UI's accents.
#include "app/parkgen/ParkNode.h"

namespace parkgen {

// A MaterialLibrary component declaring every park material.
Json ParkMaterials();

}  // namespace parkgen
