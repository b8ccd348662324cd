/*
 * Runs a countdown while the player's avatar stands in the trigger and switches to the bus when it
 * ends. Entering starts a tween from 1 to 0 that redraws the bar at each step; its completion
 * calls OnSetoff. Stepping out, vanishing or setting off all go through ClearDelay, which leaves
 * the stop ready for the next entry.
 */
#include "park/BusSchedule.h"

#include "core/ZellTags.h"
#include "park/GuideManager.h"
#include "park/IProgressUI.h"
#include "park/ZellWorldUIProbe.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "shell/GamingCenter.h"

void BusSchedule::Awake() { _uiProbe = gameObject()->GetComponentInChildren<ZellWorldUIProbe>(true); }

void BusSchedule::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* obj = other.gameObject();
  if (!obj->CompareTag(ZellTags::Player)) return;
  if (GuideManager::inst) GuideManager::inst->ApplyGuide2Bus(false);
  // A repeated enter restarts the second, so two countdowns never run side by side.
  ClearDelay();
  _objPlayer = obj;
  _tlCountDown = eng::Tween::Float(1, 0, TIME_DELAY,
                                   [this](float v) {
                                     _delay2Setoff = v;
                                     UpdateUI();
                                   })
                     .SetEase(eng::Ease::Linear)
                     .SetTarget(gameObject())
                     .OnComplete([this] { OnSetoff(); });
}

void BusSchedule::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject()->CompareTag(ZellTags::Player)) ClearDelay();
}

// Hiding or destroying the avatar inside the stop sends no exit.
void BusSchedule::Update() {
  // Tests the handle and not get(), which is also null for a destroyed avatar; that case must
  // still reach ClearDelay.
  if (_objPlayer.handle() == eng::ObjectHandle{}) return;
  eng::GameObject* player = _objPlayer.get();
  if (!player || !player->activeInHierarchy()) ClearDelay();
}

void BusSchedule::OnDestroy() {
  _objPlayer.Reset();
  _tlCountDown.Kill();
}

void BusSchedule::ClearDelay() {
  _tlCountDown.Kill();
  _delay2Setoff = 1;
  _objPlayer.Reset();
  UpdateUI();
}

void BusSchedule::OnSetoff() {
  ClearDelay();
  if (GamingCenter::inst) GamingCenter::inst->JoinBus(1);
}

void BusSchedule::UpdateUI() {
  ZellWorldUIProbe* probe = _uiProbe.get();
  if (!probe) return;
  // The delay counts down but the bar fills: 0.25 left shows as 0.75.
  if (auto* com = probe->ui<IProgressUI>()) com->UpdateProgress(1 - _delay2Setoff);
}

ENG_REGISTER_COMPONENT(BusSchedule);
