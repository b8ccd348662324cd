/*
 * Counts slow frames in LateUpdate, lowers the target rate once there are enough, and lets a
 * TimeManager callback raise it again.
 */
#include "shell/AutoFPS.h"

#include "core/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void AutoFPS::Awake() { _inst = this; }

void AutoFPS::LateUpdate() {
  // At the lowered rate every frame would count as slow, so counting stops until TryHighFPS.
  if (_beCmpt) return;
  // With MaxFPS at 60, a frame counts as slow below 59.
  if (eng::Time::smoothedFps < float(MaxFPS - 1)) ++_failCnt;
  const double now = eng::Time::RealtimeNow();
  if (_failCnt < CHECK_CNT && now - _lastCheckTime < CHECK_IVT) return;
  _lastCheckTime = now;
  // Slow frames add up across checks; they need not come in a row.
  if (_failCnt < CHECK_CNT) return;
  Turn2Cmpt();
}

void AutoFPS::Turn2Cmpt() {
  eng::Log::Info("frame rate: down to {} fps after {} slow frames, at frame {}", CMPT_FPS, _failCnt,
                 eng::Time::frameCount);
  TimeManager::Remove(AutoHighCallee(), true);
  eng::Application::targetFrameRate = CMPT_FPS;
  _failCnt = 0;
  _beCmpt = true;
  // The count is tested before it goes up: drops 1 to 10 see 0 to 9 and schedule a return, the
  // eleventh sees 10 and does not.
  if (_autoCmptCnt <= MAX_AUTO_RETRIES) TimeManager::Add(HIGH_RETRY_DELAY, AutoHighCallee(), false, nullptr);
  ++_autoCmptCnt;
}

void AutoFPS::OnAutoHigh() {
  TimeManager::Remove(AutoHighCallee(), true);
  TryHighFPS();
}

void AutoFPS::TryHighFPS() {
  _beCmpt = false;
  eng::Application::targetFrameRate = MaxFPS;
}

// A scheduled return must not outlive the governor it calls.
void AutoFPS::OnDestroy() { TimeManager::Remove(AutoHighCallee(), true); }

ENG_REGISTER_COMPONENT(AutoFPS);
