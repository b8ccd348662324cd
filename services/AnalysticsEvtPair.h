#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// One buffered analytics event; its text form is {"nameEvt": name, "dictParams": {...} or null}.
struct AnalysticsEvtPair {
  std::string nameEvt;
  nlohmann::ordered_json dictParams;  // an object, or null for none

  std::string ToJson() const;
  // None when the text is not such an object.
  static std::optional<AnalysticsEvtPair> FromJson(const std::string& text);
};
