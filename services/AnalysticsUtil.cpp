/*
 * Builds the game's events in one shared parameter map and passes them to
 * SendEventWithLocalParams, which buffers them as text until Init has set the service and sends
 * them directly afterwards. AnalysticsIniter holds Init back until both ready calls have come,
 * then has AnalysticsCacher replay the buffer through CollectEventNoCache. The shared map has no
 * lock, so two events must not be built at the same time on different threads.
 */
#include "services/AnalysticsUtil.h"

#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "services/AnalysticsCacher.h"
#include "services/AnalysticsEvtPair.h"

namespace {
// Initialised only for its side effect: it registers ResetStatics to run at shutdown.
const bool kStaticsReset = eng::RunStatics::OnShutdown(&AnalysticsUtil::ResetStatics);
}  // namespace

using Json = nlohmann::ordered_json;

// Setting _sdk is what switches events from buffering to direct sending. The ignore set is cleared
// first, so a repeated call rebuilds it.
void AnalysticsUtil::Init() {
  _sdk = &eng::Analytics::Service();
  _dictIgnoreEvents.clear();
  std::stringstream list(IGNORE_EVT_LIST);
  // Splits at commas without trimming, so a space after a comma in the list would become part of
  // the name and stop it matching.
  for (std::string name; std::getline(list, name, ',');) _dictIgnoreEvents.insert(name);
}

void AnalysticsUtil::ResetStatics() {
  _sdk = nullptr;
  _dictIgnoreEvents.clear();
}

int AnalysticsUtil::LevelNow() { return levelHook ? levelHook() : 1; }

void AnalysticsUtil::SendEventWithLocalParams(const std::string& name) {
  ++_eventsMade;
  if (!_sdk) {
    // The parameters are turned into text at once, because the next event overwrites the shared
    // map.
    AnalysticsCacher::inst()->Cache(AnalysticsEvtPair{name, _dictParams}.ToJson());
    return;
  }
  CollectEventNoCache(name, _dictParams);
}

void AnalysticsUtil::CollectEvent(const std::string& name) {
  // Without this the event would carry the parameters of the one before it.
  _dictParams = Json::object();
  SendEventWithLocalParams(name);
}

// Takes its parameters from the caller, so replaying buffered events leaves the shared map alone.
// Without a service the event is dropped, not buffered, which is why Init has to come before the
// replay.
void AnalysticsUtil::CollectEventNoCache(const std::string& name, const Json& params) {
  ++_eventsMade;
  if (!_sdk) return;
  try {
    _sdk->SendEvent(name, params);
  } catch (const std::exception& e) {
    // The failed event is lost but the caller goes on. If the exception escaped during a replay,
    // OnProcessTicker would leave before erasing its batch and queuing the next one.
    eng::Log::Error("analytics: '{}' was not sent: {}", name, e.what());
  }
}

void AnalysticsUtil::CollectMixGameStart(int lv, bool isIdle) {
  _dictParams = Json::object();
  _dictParams["game_stage"] = lv;
  _dictParams["game_name"] = isIdle ? 2 : 1;
  SendEventWithLocalParams("game_start");
}

void AnalysticsUtil::CollectMixGameEnd(int lv, float duration, bool passed, bool isIdle) {
  _dictParams = Json::object();
  _dictParams["game_stage"] = lv;
  // Caps the time at 300 for a normal game and 3600 for an idle one: a duration of 420 is sent as
  // 300 or 420.
  _dictParams["game_time"] = std::min(duration, isIdle ? 3600.0f : 300.0f);
  // The flag is inverted: a passed game sends 0.
  _dictParams["fail"] = passed ? 0 : 1;
  _dictParams["net_state"] = static_cast<int64_t>(eng::Application::internetReachability);
  _dictParams["game_name"] = isIdle ? 2 : 1;
  SendEventWithLocalParams("game_end");
}

void AnalysticsUtil::CollectBusCrash(int level, int stage) {
  _dictParams = Json::object();
  _dictParams["game_stage"] = level;
  _dictParams["path_stage"] = stage;
  SendEventWithLocalParams("traffic_accident");
}

void AnalysticsUtil::CollectReviveAd(int level, int state) {
  _dictParams = Json::object();
  _dictParams["game_stage"] = level;
  // State 0 is the show and 1 the click; every other value, negative ones included, is sent as the
  // reward.
  SendEventWithLocalParams(state == 0 ? "revive_ad_show" : state == 1 ? "revive_ad_clk" : "revive_ad_rwd");
}

void AnalysticsUtil::CollectBuyCar(int idxBus, int type) {
  _dictParams = Json::object();
  _dictParams["bus_idx"] = idxBus;
  _dictParams["ui_type"] = type;
  SendEventWithLocalParams("buy_bus");
}

void AnalysticsUtil::CollectSlotUnlock(int slotId, int cost) {
  _dictParams = Json::object();
  _dictParams["slot_id"] = slotId;
  // Without a level hook LevelNow gives 1, so game_stage is sent as 0.
  _dictParams["game_stage"] = LevelNow() - 1;
  _dictParams["money"] = cost;
  SendEventWithLocalParams("slot_unlock");
}

void AnalysticsUtil::CollectPickMoney(int moneyHubId, int money) {
  _dictParams = Json::object();
  _dictParams["hub_id"] = moneyHubId;
  _dictParams["game_stage"] = LevelNow() - 1;
  _dictParams["money"] = money;
  SendEventWithLocalParams("pick_money");
}

void AnalysticsUtil::CollectIdleEnd(int cost, int earn, float duration, int from) {
  _dictParams = Json::object();
  _dictParams["cost"] = cost;
  _dictParams["game_stage"] = LevelNow() - 1;
  _dictParams["earn"] = earn;
  _dictParams["idle_time"] = duration;
  _dictParams["join_from"] = from;
  SendEventWithLocalParams("idle_end");
}

void AnalysticsUtil::CollectGuideStart(int guideId) {
  _dictParams = Json::object();
  _dictParams["guide_id"] = guideId;
  _dictParams["game_stage"] = LevelNow() - 1;
  SendEventWithLocalParams("guide_begin");
}

void AnalysticsUtil::CollectGuideEnd(int guideId) {
  _dictParams = Json::object();
  _dictParams["guide_id"] = guideId;
  _dictParams["game_stage"] = LevelNow() - 1;
  SendEventWithLocalParams("guide_end");
}

void AnalysticsUtil::CollectFromAd(const std::string& url) {
  CLog::Log("FROM_AD " + url + " ");
  _dictParams = Json::object();
  _dictParams["source"] = url;
  SendEventWithLocalParams("from_ad");
}

void AnalysticsUtil::CollectFromTenjin(const std::string& network, const std::string& campaign, int attempts) {
  CLog::Log("FROM_TJ " + network + " " + campaign);
  _dictParams = Json::object();
  _dictParams["ad_network"] = network;
  _dictParams["campaign_name"] = campaign;
  _dictParams["cnt_tjdl"] = attempts;
  SendEventWithLocalParams("from_tenjin");
}

void AnalysticsUtil::CollectAD(const std::string& name, const std::string& source, const std::string& unit,
                               const std::string& reason, double loadSec, const std::string& game, int64_t fcnt,
                               int64_t ftotal, const std::string& scene, const std::string& group, int adType,
                               int paidType, double paidValue) {
  // Tested before the shared map is touched; an ignored event is neither sent nor buffered.
  if (_dictIgnoreEvents.count(name)) return;
  _dictParams = Json::object();
  _dictParams["source"] = source;
  _dictParams["unit"] = unit;
  if (!reason.empty()) _dictParams["reason"] = reason;
  // -1 stands for no load time, so a load time of 0 is still sent. The counts below use 0 as their
  // mark for absent instead.
  if (loadSec != -1) _dictParams["load_sec"] = loadSec;
  if (fcnt != 0) _dictParams["fcnt"] = fcnt;
  if (ftotal != 0) _dictParams["ftotal"] = ftotal;
  if (!scene.empty()) _dictParams["scene"] = scene;
  if (!group.empty()) _dictParams["group"] = group;
  // Here 0 is a real kind (interstitial), so -1 marks the missing one.
  if (adType != -1) _dictParams["adType"] = adType;
  // The value goes out only together with its type; with paidType 0 both are left out.
  if (paidType != 0) {
    _dictParams["paidType"] = paidType;
    _dictParams["paidValue"] = paidValue;
  }
  SendEventWithLocalParams(name);
}

void CLog::Log(const std::string& msg) {
  if (FireLog) eng::Log::Info("{}", msg);
}

AnalysticsIniter& AnalysticsIniter::inst() {
  static AnalysticsIniter i;
  return i;
}

void AnalysticsIniter::OnFirstReady() {
  _firstReady = true;
  Try2InitAnalystics();
}

void AnalysticsIniter::OnSecondReady() {
  _secondReady = true;
  Try2InitAnalystics();
}

// The two ready calls may come in either order: the first returns here and the second goes
// through. Init must run before ValidateCache, or the replayed events would find no service and be
// lost.
void AnalysticsIniter::Try2InitAnalystics() {
  if (!_firstReady || !_secondReady) return;
  AnalysticsUtil::Init();
  AnalysticsCacher::inst()->ValidateCache();
}
