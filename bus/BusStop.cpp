/*
 * Passes its configured passenger count to PassengerMover when asked to unload.
 */
#include "bus/BusStop.h"

#include "bus/PassengerMover.h"
#include "platform/core/Reflect.h"

void BusStop::UnloadPassenger() { PassengerMover::Unaboard(_cntRequire); }

ENG_REGISTER_COMPONENT(BusStop);
