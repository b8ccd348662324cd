#include "platform/nav/NavSurface.h"

#include "platform/core/Reflect.h"

namespace eng {

void NavSurface::OnEnable() {}
void NavSurface::OnDisable() {}

ENG_REGISTER_COMPONENT(NavSurface);

}  // namespace eng
