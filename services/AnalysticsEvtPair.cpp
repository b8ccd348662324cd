/*
 * Turns one event into text and back, so that AnalysticsCacher can store it.
 */
#include "services/AnalysticsEvtPair.h"

std::string AnalysticsEvtPair::ToJson() const {
  nlohmann::ordered_json j;
  j["nameEvt"] = nameEvt;
  // An empty object is written as null too, so it comes back as null.
  j["dictParams"] = dictParams.is_object() && !dictParams.empty() ? dictParams : nlohmann::ordered_json();
  return j.dump();
}

std::optional<AnalysticsEvtPair> AnalysticsEvtPair::FromJson(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which fails the is_object test
  // below.
  const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("nameEvt") || !j["nameEvt"].is_string()) return std::nullopt;
  AnalysticsEvtPair p;
  p.nameEvt = j["nameEvt"].get<std::string>();
  if (auto it = j.find("dictParams"); it != j.end() && it->is_object()) p.dictParams = *it;
  return p;
}
