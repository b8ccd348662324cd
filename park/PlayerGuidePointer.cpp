#include "park/PlayerGuidePointer.h"

#include "park/GuideCamProbe.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void PlayerGuidePointer::Start() { _minShowDir *= _minShowDir; }

void PlayerGuidePointer::Guide2Pos(const eng::Vec3& position) {
  _posTarget = position;
  gameObject()->SetActive(true);
}

void PlayerGuidePointer::LateUpdate() {}

ENG_REGISTER_COMPONENT(PlayerGuidePointer);
