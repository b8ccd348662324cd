/*
 * Registers a shutdown hook while statics are initialised, so a later run in the same process
 * starts without the last crash.
 */
#include "bus/ExpressGlobal.h"

#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/RunStatics.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&ExpressGlobal::ResetStatics);
}  // namespace

void ExpressGlobal::ResetStatics() {
  lastCrashPos = eng::Vec3(0);
  lastCrashDirection = eng::Vec3(0);
  isRecord = false;
}

const eng::PrefabRef* ExpressGlobal::prefabRandomed() const {
  if (_arrChars.empty()) return nullptr;
  // Range leaves out its upper bound, so the index stays inside the list.
  return &_arrChars[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(_arrChars.size())))];
}

ENG_REGISTER_COMPONENT(ExpressGlobal);
