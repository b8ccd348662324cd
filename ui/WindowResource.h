#pragma once
// A window's package, loaded through UITool before the window is first initialised.
#include <string>

#include "platform/ui/UIWindow.h"

class WindowResource : public eng::IUISource {
 public:
  explicit WindowResource(std::string packageName) : fileName(std::move(packageName)) {}
  std::string fileName;
  std::string binderType;  // declared; the binder is run at registration
  bool loaded() const override { return _loaded; }
  void Load(std::function<void()> callback) override;
  void Cancel() override {}

 private:
  bool _loaded = false;
};
