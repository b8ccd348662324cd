#include "services/AdServiceSetup.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/services/AdService.h"
#include "services/AdLabor.h"
#include "services/AdScreen.h"

bool AdServiceSetup::Start(const std::string& mode, uint64_t seed) {
  auto& ads = eng::AdService::inst();
  const auto cfg = eng::Resources::LoadText(CFG_PATH);
  const bool ok = cfg && ads.Configure(*cfg, eng::AdService::ParseMode(mode), seed);
  if (!cfg) eng::Log::Error("@AdServiceSetup no advertising configuration at {}", CFG_PATH);
  AdLabor::Install();
  AdScreen::Install();
  ads.InitAd();
  ads.AppStart();
  return ok;
}
