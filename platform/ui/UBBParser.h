#pragma once
// Bracket markup: "[tag]", "[tag=value]" and "[/tag]". Each tag has a handler that returns the
// angle-bracket markup to put in its place; unknown tags stay as written. Subclasses add tags.
#include <functional>
#include <string>
#include <unordered_map>

namespace eng {

class UBBParser {
 public:
  using TagHandler = std::function<std::string(const std::string& tagName, bool end, const std::string& attr)>;
  UBBParser();
  virtual ~UBBParser() = default;
  std::string Parse(const std::string& text) const;
  void SetHandler(const std::string& tag, TagHandler handler) { _handlers[tag] = std::move(handler); }

 protected:
  std::unordered_map<std::string, TagHandler> _handlers;
};

}  // namespace eng
