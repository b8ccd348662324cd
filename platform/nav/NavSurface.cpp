/*
 * Lists the surface while enabled; the world drops its mesh once no surface or obstacle remains.
 */
#include "platform/nav/NavSurface.h"

#include "platform/core/Reflect.h"
#include "platform/nav/NavWorld.h"

namespace eng {

void NavSurface::OnEnable() { NavWorld::Get().AddSurface(*this); }
void NavSurface::OnDisable() { NavWorld::Get().RemoveSurface(*this); }

ENG_REGISTER_COMPONENT(NavSurface);

}  // namespace eng
