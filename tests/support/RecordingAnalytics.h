#pragma once
// An analytics sink that keeps every event in memory, in the order sent, for tests to read.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/Analytics.h"

class RecordingAnalytics : public eng::AnalyticsService {
 public:
  using Event = std::pair<std::string, nlohmann::ordered_json>;
  explicit RecordingAnalytics(std::vector<Event>* out) : _events(out) {}
  void SendEvent(const std::string& name, const nlohmann::ordered_json& params) override {
    _events->emplace_back(name, params);
  }

 private:
  std::vector<Event>* _events;
};
