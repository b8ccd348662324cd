/*
 * Supplies the default analytics sink, which appends events to a file, and the process-wide slot
 * that holds the current sink.
 */
#include "platform/services/Analytics.h"

#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace eng {

OutboxAnalytics::OutboxAnalytics(std::filesystem::path file)
    : _file(file.empty() ? Paths::PersistentDir() / "analytics_outbox.jsonl" : std::move(file)) {}

void OutboxAnalytics::SendEvent(const std::string& name, const nlohmann::ordered_json& params) {
  nlohmann::ordered_json line;
  line["time"] = Time::realtimeSinceStartup;
  line["name"] = name;
  // Null parameters become an empty object, so "params" is never null in the outbox.
  line["params"] = params.is_null() ? nlohmann::ordered_json::object() : params;
  // Opened anew for each event and closed on return, so no line waits in a stream buffer between
  // events.
  std::ofstream out(_file, std::ios::app);
  if (!out) throw std::runtime_error("cannot append to " + _file.string());
  out << line.dump() << '\n';
}

namespace Analytics {
static std::unique_ptr<AnalyticsService>& Slot() {
  static std::unique_ptr<AnalyticsService> service;
  return service;
}
AnalyticsService& Service() {
  if (!Slot()) Slot() = std::make_unique<OutboxAnalytics>();
  return *Slot();
}
// Destroys the previous service, ending references to it. Setting null makes the next Service()
// call create a new outbox.
void SetService(std::unique_ptr<AnalyticsService> service) { Slot() = std::move(service); }
}  // namespace Analytics

}  // namespace eng
