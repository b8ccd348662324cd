#pragma once
// The game's analytics vocabulary. Every Collect… operation clears the shared parameter map,
// fills it in the order the event defines and sends it; until the service is ready events are
// buffered (AnalysticsCacher).
#include <cstdint>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class AnalyticsService;
}

class AnalysticsUtil {
 public:
  static constexpr const char* IGNORE_EVT_LIST = "ad_check,ad_request,ad_error,ad_scene_show";

  static void Init();
  static bool isReady() { return _sdk != nullptr; }
  // Back to the state before Init (at engine shutdown).
  static void ResetStatics();

  static void SendEventWithLocalParams(const std::string& name);
  // Events made since the program started, sent or cached (frame statistics keep the frames
  // that make one apart).
  static long eventsMade() { return _eventsMade; }
  static void CollectEvent(const std::string& name);
  static void CollectEventNoCache(const std::string& name, const nlohmann::ordered_json& params);

  static void CollectMixGameStart(int lv, bool isIdle);
  static void CollectMixGameEnd(int lv, float duration, bool passed, bool isIdle);
  static void CollectBusCrash(int level, int stage);
  static void CollectReviveAd(int level, int state);
  static void CollectBuyCar(int idxBus, int type);
  static void CollectSlotUnlock(int slotId, int cost);
  static void CollectPickMoney(int moneyHubId, int money);
  static void CollectIdleEnd(int cost, int earn, float duration, int from);
  static void CollectGuideStart(int guideId);
  static void CollectGuideEnd(int guideId);
  static void CollectFromAd(const std::string& url);
  static void CollectFromTenjin(const std::string& network, const std::string& campaign, int attempts);
  static void CollectAD(const std::string& name, const std::string& source, const std::string& unit,
                        const std::string& reason, double loadSec, const std::string& game, int64_t fcnt,
                        int64_t ftotal, const std::string& scene, const std::string& group, int adType, int paidType,
                        double paidValue);
  static void CollectBusGone(int level, int idxInLevel, float ratio) {}

  // The bus level being played, read through the hook the bus mode above sets when its library
  // loads (1 without it).
  static int LevelNow();
  static inline int (*levelHook)() = nullptr;

 private:
  static inline eng::AnalyticsService* _sdk = nullptr;
  static inline nlohmann::ordered_json _dictParams = nlohmann::ordered_json::object();
  static inline std::set<std::string> _dictIgnoreEvents;
  static inline long _eventsMade = 0;
};

// Writes to the log only when FireLog is set.
struct CLog {
  static inline bool FireLog = false;
  static void Log(const std::string& msg);
};

// Waits for both analytics back ends before the service is used and the buffer handed over.
class AnalysticsIniter {
 public:
  static AnalysticsIniter& inst();
  void OnFirstReady();
  void OnSecondReady();
  void Try2InitAnalystics();

 private:
  bool _firstReady = false;
  bool _secondReady = false;
};
