#pragma once
// The analytics service: named events with ordered parameter maps. The local service appends
// one JSON object per event ({"time", "name", "params"}) to the outbox file in the user's data
// folder; tests can read the outbox or swap in their own sink.
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void SendEvent(const std::string& name, const nlohmann::ordered_json& params) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) {}
};

// Appends to `file` ("analytics_outbox.jsonl" in the persistent folder unless given).
class OutboxAnalytics final : public AnalyticsService {
 public:
  explicit OutboxAnalytics(std::filesystem::path file = {});
  void SendEvent(const std::string& name, const nlohmann::ordered_json& params) override;
  const std::filesystem::path& file() const { return _file; }

 private:
  std::filesystem::path _file;
};

namespace Analytics {
// The process-wide service the game reports to (an outbox by default, made on first use).
AnalyticsService& Service();
void SetService(std::unique_ptr<AnalyticsService> service);
}  // namespace Analytics

}  // namespace eng
