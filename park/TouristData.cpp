/*
 * Converts a visitor record to and from JSON under the same two keys, which must stay as they are
 * for stored records to be found again.
 */
#include "park/TouristData.h"

#include "park/RecordJson.h"

void to_json(nlohmann::ordered_json& j, const TouristData& v) {
  j = {{"markToured", v.markToured}, {"money", v.money}};
}

void from_json(const nlohmann::ordered_json& j, TouristData& v) {
  RecordJson::RequireObject(j, "a visitor record");
  RecordJson::Read(j, "markToured", v.markToured);
  RecordJson::Read(j, "money", v.money);
}
