/*
 * Shows a restart button after a delay and passes its tap on. Construction starts a three-second
 * timer that fades the button in; a tap calls BUS_TERMINUS_FAIL if it is set and then queues
 * AdLabor::ItstJoinGame. A hook set during static initialization lets bus mode fade out the
 * current button through inst.
 */
#include "ui/UIRestartBtn.h"

#include "bus/BusGameManager.h"
#include "core/MsgType.h"
#include "platform/ui/UITimers.h"
#include "platform/ui/UITween.h"
#include "services/AdLabor.h"
#include "shell/CodePipeline.h"

namespace {
// Bus mode hides the button through its hook when the bus reaches the end.
const bool kEndHooked = (
    BusGameManager::onBusEnded =
        [] {
          if (UIRestartBtn::inst) UIRestartBtn::inst->Hide();
        },
    true);
}  // namespace

UIRestartBtn::~UIRestartBtn() {
  if (inst == this) inst = nullptr;
}

void UIRestartBtn::OnConstruct() {
  inst = this;
  ctrlState = GetController("ctrlState");
  imgIcon = GetChild<eng::UILoader>("imgIcon");
  visible = false;
  onClick.Add([this](eng::UIEventContext& c) {
    c.StopPropagation();
    OnRestartClick();
  });
  _delayTimer = eng::UITimers::CallLater(
      3.0f, [this] { OnDelayEnable(); }, this);
}

void UIRestartBtn::Dispose() {
  if (inst == this) inst = nullptr;
  // The timer's callback captures this, so it must not fire after disposal.
  eng::UITimers::Remove(_delayTimer);
  eng::UIComponent::Dispose();
}

void UIRestartBtn::OnDelayEnable() {
  visible = true;
  alpha = 0;
  eng::UITween::Fade(this, 1, 1.0f);
}

void UIRestartBtn::OnRestartClick() {
  if (MsgType::BUS_TERMINUS_FAIL) MsgType::BUS_TERMINUS_FAIL();
  CodePipeline::Push4Invoke(calleeVoid::Of(&AdLabor::ItstJoinGame));
}

void UIRestartBtn::Hide() {
  // Taps stop at once, while the fade takes another second.
  touchable = false;
  eng::UITween::Fade(this, 0, 1.0f);
}
