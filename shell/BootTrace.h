#pragma once
// The record of how far start-up got: every step taken is logged as "boot: <step>", every step
// whose service is not part of this build as a warning, so a run shows where start-up stopped.
#include <string>
#include <vector>

class BootTrace {
 public:
  static void Step(const std::string& step);
  static void Missing(const std::string& step);

  static const std::vector<std::string>& steps() { return _steps; }
  static const std::vector<std::string>& missing() { return _missing; }
  // The last step taken, or the empty text.
  static std::string Last();
  static void Reset();

 private:
  static inline std::vector<std::string> _steps;
  static inline std::vector<std::string> _missing;
};
