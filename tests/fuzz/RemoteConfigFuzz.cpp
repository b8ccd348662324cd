// Remote configuration values from any text: a JSON object of keys and texts (else the whole
// text as the ad configuration) fetched and activated; every typed read and the game's reads
// answer or say none, never a crash, and the ad configuration it carries is read or refused.
#include <nlohmann/json.hpp>

#include "platform/services/AdService.h"
#include "platform/services/RemoteConfigService.h"
#include "shell/RmtCfg.h"
#include "shell/RmtCfgKey.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::map<std::string, std::string> Values(const std::string& text) {
  std::map<std::string, std::string> out;
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_object()) {
    for (const auto& [k, v] : doc.items()) out[k] = v.is_string() ? v.get<std::string>() : v.dump();
  } else {
    out[RmtCfgKey::AD_CFG_V1] = text;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Boot();
  eng::RemoteConfigs::ResetService();
  auto& service = eng::RemoteConfigs::Service();
  const auto values = Values(fuzz::Text(data, size));
  for (const auto& [k, v] : values) service.SetRemoteValue(k, v);
  service.Fetch(0, [] {});
  service.Activate();
  for (const auto& [k, v] : values) {
    const auto value = service.GetValue(k);
    if (!value) std::abort();  // an activated key answers
    (void)value->LongValue();
    (void)value->DoubleValue();
    (void)value->BooleanValue();
    (void)value->ByteArrayValue();
  }
  RmtCfg::inst()->InitRmtCfg();
  (void)RmtCfg::inst()->UseBillboard();
  eng::AdService::inst().Configure(RmtCfg::inst()->AdCfgJsonStr(), eng::AdMode::Always);
  return 0;
}
