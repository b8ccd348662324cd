#pragma once

// Where a passenger is in its ride: waiting, running for the bus, boarding, seated, getting off,
// used up at the toll gate, thrown out, or left behind.
enum class PassengerState { FREE = 0, TRACK = 1, ABOARD = 2, SIT = 3, UNBOARD = 4, DIE = 5, EXPLODE = 6, MISS = 7 };
