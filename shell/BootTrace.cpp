/*
 * Appends start-up steps to two separate lists, logging each; Last looks only at the steps taken,
 * not the missing ones.
 */
#include "shell/BootTrace.h"

#include "platform/core/Log.h"

void BootTrace::Step(const std::string& step) {
  _steps.push_back(step);
  eng::Log::Info("boot: {}", step);
}

void BootTrace::Missing(const std::string& step) {
  _missing.push_back(step);
  eng::Log::Warning("boot: {} is not part of this build yet", step);
}

std::string BootTrace::Last() { return _steps.empty() ? std::string() : _steps.back(); }

void BootTrace::Reset() {
  _steps.clear();
  _missing.clear();
}
