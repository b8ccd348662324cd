/*
 * Loads the window's package through UITool and marks it loaded before calling back.
 */
#include "ui/WindowResource.h"

#include "ui/UITool.h"

void WindowResource::Load(std::function<void()> callback) {
  UITool::LoadUIPackage(
      fileName,
      [this, callback] {
        _loaded = true;
        if (callback) callback();
      },
      true, "");
}
