/*
 * On a first run, reads the attribution file and sends up to two events from it.
 */
#include "services/AttributionReport.h"

#include "platform/core/Resources.h"
#include "platform/services/Attribution.h"
#include "services/AnalysticsUtil.h"

void AttributionReport::Start(bool firstRun, const std::filesystem::path& file) {
  if (!firstRun) return;
  const auto at = file.empty() ? eng::Paths::PersistentDir() / eng::Attribution::FILE_NAME : file;
  const eng::AttributionData data = eng::Attribution::Read(at);
  // The link and the campaign are tested separately, so either can be reported without the other.
  if (!data.deepLink.empty()) AnalysticsUtil::CollectFromAd(data.deepLink);
  if (!data.campaign.empty()) AnalysticsUtil::CollectFromTenjin(data.network, data.campaign, 1);
}
