/*
 * Runs VibrateUtil::SmoothingPlay in LateUpdate, once Update code has made its requests.
 */
#include "core/VibrateSmoother.h"

#include "core/VibrateUtil.h"
#include "platform/core/Reflect.h"

ENG_REGISTER_COMPONENT(VibrateSmoother);

void VibrateSmoother::LateUpdate() { VibrateUtil::SmoothingPlay(); }
