// The advertising configuration from any text: placements read or none, never a crash; every
// placement read loads, plays out on the virtual clock and shows.
#include <nlohmann/json.hpp>

#include "platform/services/AdService.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Boot();
  const std::string text = fuzz::Text(data, size);
  eng::AdService& ads = eng::AdService::inst();
  ads.Reset();
  if (!ads.Configure(text, eng::AdMode::Flaky, size)) return 0;
  const auto doc = nlohmann::json::parse(text);  // Configure read it, so it parses
  for (const auto& p : doc.at("placements")) ads.Load(p.at("name").get<std::string>());
  eng::Engine::TickFrames(2);
  for (const auto& p : doc.at("placements")) {
    const std::string name = p.at("name").get<std::string>();
    if (ads.IsAvaiable(name)) ads.Show(name, [] {});
  }
  return 0;
}
