/*
 * Converts a slot record to and from JSON; reading leaves absent members as they were and throws
 * when one is of the wrong kind.
 */
#include "park/RidesInst.h"

#include "park/RecordJson.h"

void to_json(nlohmann::ordered_json& j, const RidesInst& v) {
  j = {{"numSlot", v.numSlot}, {"payed", v.payed}, {"lv", v.lv}, {"utcUnlocked", v.utcUnlocked}};
}

void from_json(const nlohmann::ordered_json& j, RidesInst& v) {
  RecordJson::RequireObject(j, "a slot record");
  RecordJson::Read(j, "numSlot", v.numSlot);
  RecordJson::Read(j, "payed", v.payed);
  RecordJson::Read(j, "lv", v.lv);
  RecordJson::Read(j, "utcUnlocked", v.utcUnlocked);
}
