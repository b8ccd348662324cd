/*
 * Sends each log line to a console logger on stderr and then to the registered listeners. Both
 * live in one shared state, whose mutex guards the listener map and the id counter. LogCapture is
 * a listener bound to an object's lifetime: it registers on construction, stores lines, and
 * unregisters on destruction.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <mutex>

namespace eng::Log {
namespace {

struct State {
  std::mutex mutex;
  std::map<int, Listener> listeners;
  int nextId = 1;
  std::shared_ptr<spdlog::logger> console;
  State() {
    console = spdlog::stderr_color_mt("farefair");
    console->set_pattern("[%L] %v");
    console->set_level(spdlog::level::info);
  }
};

// Built on first use, so logging also works from the initializers of other static objects.
State& S() {
  static State s;
  return s;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  State& s = S();
  switch (level) {
    case LogLevel::Info: s.console->info(message); break;
    case LogLevel::Warning: s.console->warn(message); break;
    case LogLevel::Error: s.console->error(message); break;
  }
  // Listeners run from a copy, after the lock is released. The mutex is not recursive, so a
  // listener that adds or removes one would otherwise deadlock.
  std::map<int, Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    if (s.listeners.empty()) return;
    listeners = s.listeners;
  }
  const std::string text(message);
  for (auto& [id, l] : listeners) l(level, text);
}

int AddListener(Listener listener) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.listeners[s.nextId] = std::move(listener);
  // Ids count up from 1 and are not reused after removal.
  return s.nextId++;
}

void RemoveListener(int id) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

void SetConsoleLevel(LogLevel level) {
  // Indexed by LogLevel's value, so the order must match that enum.
  static const spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  S().console->set_level(levels[static_cast<int>(level)]);
}

}  // namespace eng::Log

namespace eng {

LogCapture::LogCapture() {
  _id = Log::AddListener([this](LogLevel l, const std::string& m) { _lines.emplace_back(l, m); });
}
LogCapture::~LogCapture() { Log::RemoveListener(_id); }

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& [l, m] : _lines) n += l == level;
  return n;
}

bool LogCapture::Contains(const std::string& text) const {
  for (auto& [l, m] : _lines)
    if (m.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace eng
