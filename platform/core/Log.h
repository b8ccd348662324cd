#pragma once
// Three levels, plain text. Listeners see every line (tests read the exact words). A line is
// formatted in a buffer of its own on the stack, so logging a short line allocates nothing
// while nobody listens.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Write(LogLevel level, std::string_view message);
template <class... A>
void Format(LogLevel level, fmt::format_string<A...> f, A&&... a) {
  fmt::memory_buffer line;
  fmt::format_to(std::back_inserter(line), f, std::forward<A>(a)...);
  Write(level, std::string_view(line.data(), line.size()));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Format(LogLevel::Info, f, std::forward<A>(a)...);
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
  Format(LogLevel::Warning, f, std::forward<A>(a)...);
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Format(LogLevel::Error, f, std::forward<A>(a)...);
}

using Listener = std::function<void(LogLevel, const std::string&)>;
int AddListener(Listener listener);
void RemoveListener(int id);
// Lines below `level` are not printed (listeners still get them).
void SetConsoleLevel(LogLevel level);
}  // namespace Log

// Collects log lines for the lifetime of the object (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::pair<LogLevel, std::string>>& lines() const { return _lines; }
  int Count(LogLevel level) const;
  bool Contains(const std::string& text) const;
  void Clear() { _lines.clear(); }

 private:
  int _id;
  std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace eng
