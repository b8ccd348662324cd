/*
 * Keeps events as JSON text until ValidateCache, then replays them in arrival order through
 * CollectEventNoCache, one batch per CodePipeline callback.
 */
#include "services/AnalysticsCacher.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/AnalysticsEvtPair.h"
#include "services/AnalysticsUtil.h"
#include "shell/CodePipeline.h"

void AnalysticsCacher::Cache(const std::string& evtJson) {
  if (_isValidated) return;
  _lstCache.push_back(evtJson);
}

void AnalysticsCacher::ValidateCache() {
  if (_isValidated) return;
  // From here on Cache refuses new events, so the list only shrinks and the replay comes to an
  // end.
  _isValidated = true;
  eng::Log::Info("AnalysticsCacher validate @ {} sec", eng::Time::RealtimeNow());
  CodePipeline::Push4Invoke(calleeVoid::Of(this, &AnalysticsCacher::OnProcessTicker));
}

void AnalysticsCacher::OnProcessTicker() {
  // With 14 events waiting, three calls send 6, 6 and 2.
  const size_t n = std::min<size_t>(PROCESS_CNT_PER_TICKER, _lstCache.size());
  for (size_t i = 0; i < n; ++i) {
    if (auto pair = AnalysticsEvtPair::FromJson(_lstCache[i]))
      AnalysticsUtil::CollectEventNoCache(pair->nameEvt, pair->dictParams);
    else
      eng::Log::Warning("AnalysticsCacher dropped an unreadable event: {}", _lstCache[i]);
  }
  // Unreadable entries are erased with the rest of the batch, so they cannot hold up the queue.
  _lstCache.erase(_lstCache.begin(), _lstCache.begin() + static_cast<std::ptrdiff_t>(n));
  if (!_lstCache.empty()) CodePipeline::Push4Invoke(calleeVoid::Of(this, &AnalysticsCacher::OnProcessTicker));
}
