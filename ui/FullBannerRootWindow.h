#pragma once
// A full-screen window without modal layer that keeps the banner placeholder; opened once at
// start-up, below everything, and never closed.
#include "ui/UIFullBannerRootFrame.h"
#include "ui/WindowExtend.h"

class FullBannerRootWindow : public WindowExtend {
 public:
  explicit FullBannerRootWindow(const WindowArgs&) : WindowExtend(typeid(FullBannerRootWindow)) {
    useModal = false;
    fitType = FitScreen::FullScreen;
  }
};
