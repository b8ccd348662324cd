/*
 * Fits a window into the root's height less the banner strip, and tells UIStacker when it closes.
 */
#include "ui/OcclusionFullWinExtend.h"

#include "platform/ui/UIRoot.h"
#include "ui/UIStacker.h"
#include "ui/WindowManager.h"

OcclusionFullWinExtend::OcclusionFullWinExtend(std::type_index type) : WindowExtend(type) { modalAlpha = 0; }

void OcclusionFullWinExtend::OnInit() {
  WindowExtend::OnInit();
  ValidateSize();
}

void OcclusionFullWinExtend::ValidateSize() {
  // The flag starts true, so sizing happens only after a subclass clears it.
  if (_ignoreAdapt) return;
  eng::UIRoot& root = eng::UIRoot::inst();
  SetSize(root.width(), root.height() - FixBottomHeight);
}

void OcclusionFullWinExtend::Close() {
  // Set before the stacker update, so IsOnClosing() is already true during it.
  _isClosing = true;
  UIStacker::OcclusionFullWinUpdate(false);
  WindowManager::Close(uuid, false);
}
