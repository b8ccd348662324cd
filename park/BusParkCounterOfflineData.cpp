/*
 * Converts a cut-off visit to and from JSON under the short keys cost, earn and dur, refusing
 * anything that is not an object.
 */
#include "park/BusParkCounterOfflineData.h"

#include "park/RecordJson.h"

void to_json(nlohmann::ordered_json& j, const BusParkCounterOfflineData& v) {
  j = {{"cost", v.cost}, {"earn", v.earn}, {"dur", v.dur}};
}

void from_json(const nlohmann::ordered_json& j, BusParkCounterOfflineData& v) {
  RecordJson::RequireObject(j, "the offline visit");
  RecordJson::Read(j, "cost", v.cost);
  RecordJson::Read(j, "earn", v.earn);
  RecordJson::Read(j, "dur", v.dur);
}
