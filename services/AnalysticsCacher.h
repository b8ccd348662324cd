#pragma once
#include <string>
#include <vector>

#include "core/SingletonBase.h"

// Holds the events reported before the analytics service was ready and hands them over, six
// per pipeline turn, once it is.
class AnalysticsCacher : public SingletonBase<AnalysticsCacher> {
 public:
  static constexpr int PROCESS_CNT_PER_TICKER = 6;

  // Buffers an event unless the cache was already validated (then it is dropped).
  void Cache(const std::string& evtJson);
  void ValidateCache();
  bool isValidated() const { return _isValidated; }
  size_t cachedCount() const { return _lstCache.size(); }

 private:
  friend class SingletonBase<AnalysticsCacher>;
  AnalysticsCacher() = default;
  void OnProcessTicker();

  std::vector<std::string> _lstCache;
  bool _isValidated = false;
};
