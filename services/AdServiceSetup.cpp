/*
 * Reads the placement configuration, connects the service's events, pacing and ad screen, then
 * starts the service, whose events come back through ReportEvent to analytics.
 */
#include "services/AdServiceSetup.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/services/AdService.h"
#include "services/AdLabor.h"
#include "services/AdScreen.h"
#include "services/AnalysticsUtil.h"

namespace {

int AdTypeOf(const std::string& type) {
  if (type == "interstitial") return 0;
  if (type == "rewarded") return 1;
  if (type == "banner") return 2;
  if (type == "native") return 3;
  // CollectAD leaves adType out when it is -1, so an unknown kind is sent without a number.
  return -1;
}

}  // namespace

void AdServiceSetup::ReportEvent(const eng::AdEvent& e) {
  if (!e.placement) return;
  const eng::AdPlacement& p = *e.placement;
  AnalysticsUtil::CollectAD(e.name, "local", p.name, e.reason, e.loadSec, "", p.fills, p.requests, p.name, p.type,
                            AdTypeOf(p.type), e.paidType, e.paidValue);
}

bool AdServiceSetup::Start(const std::string& mode, uint64_t seed) {
  auto& ads = eng::AdService::inst();
  const auto cfg = eng::Resources::LoadText(CFG_PATH);
  // ParseMode and Configure are skipped when the text is missing; start-up still goes on, and only
  // the result tells the caller.
  const bool ok = cfg && ads.Configure(*cfg, eng::AdService::ParseMode(mode), seed);
  if (!cfg) eng::Log::Error("@AdServiceSetup no advertising configuration at {}", CFG_PATH);
  // Set before InitAd and AppStart, so events raised during those calls are reported too.
  ads.onEvent = &AdServiceSetup::ReportEvent;
  AdLabor::Install();
  AdScreen::Install();
  ads.InitAd();
  ads.AppStart();
  return ok;
}
