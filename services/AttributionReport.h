#pragma once
// Reports how a new player came, once, when the start-up chain reaches the outside services: a
// deferred deep link as "from_ad" and the install campaign as "from_tenjin" (one look-up: the
// local stand-in answers at once).
#include <filesystem>

class AttributionReport {
 public:
  // Nothing unless this is the first run; `file` defaults to the stand-in's in the data folder.
  static void Start(bool firstRun, const std::filesystem::path& file = {});
};
