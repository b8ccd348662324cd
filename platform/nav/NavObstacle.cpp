/*
 * Lists the obstacle while enabled; the world keeps a bare pointer, so disabling must remove it.
 */
#include "platform/nav/NavObstacle.h"

#include "platform/core/Reflect.h"
#include "platform/nav/NavWorld.h"

namespace eng {

void NavObstacle::OnEnable() { NavWorld::Get().AddObstacle(*this); }
void NavObstacle::OnDisable() { NavWorld::Get().RemoveObstacle(*this); }

ENG_REGISTER_COMPONENT(NavObstacle);

}  // namespace eng
