#pragma once
// What the install-attribution layers know about how the player came: a deferred deep link (the
// first layer) and the install campaign (the second). The local stand-in reads them from
// "attribution.json" in the user's data folder, as an install referrer would hand them over:
//   {"deep_link": "farefair://level/3", "network": "...", "campaign": "..."}
// The file comes from outside: only string members are taken, each cut to 512 bytes with control
// characters dropped, and a file over 4 KB or that does not parse gives nothing.
#include <filesystem>
#include <string>

namespace eng {

struct AttributionData {
  std::string deepLink;
  std::string network;
  std::string campaign;
  bool empty() const { return deepLink.empty() && campaign.empty(); }
};

class Attribution {
 public:
  static constexpr const char* FILE_NAME = "attribution.json";
  static constexpr size_t MAX_FILE = 4096;
  static constexpr size_t MAX_TEXT = 512;
  static AttributionData Read(const std::filesystem::path& file);
};

}  // namespace eng
