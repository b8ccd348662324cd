/*
 * Forwards each call to its hook; with none set, IsOpened answers false.
 */
#include "core/Screens.h"

void Screens::Open(WindowId id, const WindowArgs& values) {
  if (hooks.open) hooks.open(id, values);
}

void Screens::Close(WindowId id) {
  if (hooks.close) hooks.close(id);
}

bool Screens::IsOpened(WindowId id) { return hooks.isOpened && hooks.isOpened(id); }
