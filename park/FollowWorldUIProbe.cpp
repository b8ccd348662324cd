/*
 * Copies the object's position, y turn and scale to the widget `_ui` in LateUpdate; the x scale
 * serves both axes, and without a widget or stage nothing happens.
 */
#include "park/FollowWorldUIProbe.h"

#include "park/ZellWorldUIStageBase.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

ENG_REGISTER_COMPONENT(FollowWorldUIProbe);

void FollowWorldUIProbe::LateUpdate() {
  ZellWorldUIStageBase* stage = ZellWorldUIStageBase::inst.get();
  if (!_ui || !stage) return;
  const eng::Transform* t = transform();
  stage->SyncPos(_ui, t->position());
  _ui->rotation = t->eulerAngles().y;
  const float s = t->lossyScale().x;
  _ui->SetScale(s, s);
}
