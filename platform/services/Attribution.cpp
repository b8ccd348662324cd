/*
 * Turns a small JSON file into three cleaned text fields, checking its size before reading it; a
 * file that fails a check gives empty data.
 */
#include "platform/services/Attribution.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace eng {

namespace {

std::string Clean(const nlohmann::json& doc, const char* key) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_string()) return {};
  std::string out;
  for (char c : it->get<std::string>()) {
    if (out.size() >= Attribution::MAX_TEXT) break;
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and would
    // be dropped as control characters.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out.push_back(c);
  }
  return out;
}

}  // namespace

AttributionData Attribution::Read(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file returns here without a log line.
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  if (std::filesystem::file_size(file, ec) > MAX_FILE || ec) {
    Log::Warning("attribution: {} is too large and is left alone", file.string());
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The `false` turns parse exceptions off; broken text gives a discarded value, which fails the
  // object test below.
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) {
    Log::Warning("attribution: {} is not a JSON object", file.string());
    return {};
  }
  return {Clean(doc, "deep_link"), Clean(doc, "network"), Clean(doc, "campaign")};
}

}  // namespace eng
