#pragma once
// The six rides as animated low-poly models. Each model is one object ("Ride") with an Animator
// whose controller moves its named parts; the seats "Seat0", "Seat1", ... sit on those parts, so
// whoever is seated rides along. The static base carries the ride's collider.
#include <string>
#include <vector>

#include "app/parkgen/ParkNode.h"

namespace parkgen {

struct RideModel {
  ParkNode ride{"Ride"};
  Json controller;  // the Animator controller file's content
  int seats = 0;
};

// Resource path of a ride's controller: "Animators/Ride_Carousel".
std::string RideController(const std::string& ride);

RideModel Carousel();
RideModel Teacups();
RideModel Swings();
RideModel BumperCars();
RideModel FerrisWheel();
RideModel Coaster();
// The model of a ride by its name ("Carousel", "Teacups", "Swings", "BumperCars", "FerrisWheel",
// "Coaster").
RideModel RideModelOf(const std::string& name);

}  // namespace parkgen
