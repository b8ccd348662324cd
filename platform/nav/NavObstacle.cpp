#include "platform/nav/NavObstacle.h"

#include "platform/core/Reflect.h"

namespace eng {

void NavObstacle::OnEnable() {}
void NavObstacle::OnDisable() {}

ENG_REGISTER_COMPONENT(NavObstacle);

}  // namespace eng
