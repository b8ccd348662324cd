/*
 * Play and PlayVibrateSwitch only add to a shared counter, which SmoothingPlay later turns into a
 * pulse and sets back to zero. PlayFail goes straight to the haptics.
 */
#include "core/VibrateUtil.h"

#include "platform/core/RunStatics.h"
#include "platform/services/Haptics.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&VibrateUtil::ResetStatics);
}  // namespace

void VibrateUtil::ResetStatics() { _cntCallCurrentFrame = 0; }

void VibrateUtil::Play() {
  if (!mute) _cntCallCurrentFrame += 1;
}

// Adding 2 passes the "> 1" test without help from another event.
void VibrateUtil::PlayVibrateSwitch() { _cntCallCurrentFrame += 2; }

void VibrateUtil::PlayFail() { eng::Haptics::Play(eng::HapticPulse::Failure); }

void VibrateUtil::SmoothingPlay() {
  if (mute) return;
  if (_cntCallCurrentFrame > 1)
    eng::Haptics::Play(eng::HapticPulse::MediumImpact);
  else if (_cntCallCurrentFrame == 1)
    eng::Haptics::Play(eng::HapticPulse::LightImpact);
  _cntCallCurrentFrame = 0;
}
