/*
 * Toggles vibration on a click: the setting lives in SoundTool, and UpdateMuteState copies it from
 * there to the button's picture and to VibrateUtil.
 */
#include "ui/UIVibrateBtn.h"

#include "core/SoundTool.h"
#include "core/VibrateUtil.h"
#include "park/ParkPlayer.h"

void UIVibrateBtn::OnConstruct() {
  eng::UIButton::OnConstruct();
  ctrlState = GetController("ctrlState");
  imgIcon = GetChild<eng::UILoader>("imgIcon");
  onClick.Add([this](eng::UIEventContext&) { OnSwitchVibrate(); });
  UpdateMuteState();
}

void UIVibrateBtn::UpdateMuteState() {
  const bool muted = SoundTool::inst()->vibrateMute;
  if (ctrlState) ctrlState->SetSelectedIndex(muted ? 1 : 0);
  VibrateUtil::mute = muted;
}

void UIVibrateBtn::OnSwitchVibrate() {
  SoundTool::inst()->SwitchVibrateMute();
  UpdateMuteState();
  // Comes after UpdateMuteState, so VibrateUtil already holds the new setting when this call is
  // made.
  VibrateUtil::PlayVibrateSwitch();
  if (ParkPlayer* player = ParkPlayer::inst.get()) player->LogJoystickState();
}
