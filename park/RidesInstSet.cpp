/*
 * Converts the whole slot set to and from JSON, leaving each record to its own conversion.
 */
#include "park/RidesInstSet.h"

#include "park/RecordJson.h"

void to_json(nlohmann::ordered_json& j, const RidesInstSet& v) {
  nlohmann::ordered_json rides = nlohmann::ordered_json::array();
  for (const auto& r : v.allRides) rides.push_back(*r);
  j = {{"allRides", std::move(rides)}, {"moneyInHub", v.moneyInHub}};
}

void from_json(const nlohmann::ordered_json& j, RidesInstSet& v) {
  RecordJson::RequireObject(j, "the slot set");
  // Clears whatever the set held before, so a member absent from the JSON ends up empty instead of
  // keeping old entries.
  v = RidesInstSet::Empty();
  if (auto it = j.find("allRides"); it != j.end()) {
    if (!it->is_array()) throw RecordJson::BadRecord("allRides is not a list");
    v.allRides.reserve(it->size());
    for (const auto& e : *it) {
      auto inst = std::make_shared<RidesInst>();
      from_json(e, *inst);
      v.allRides.push_back(std::move(inst));
    }
  }
  RecordJson::Read(j, "moneyInHub", v.moneyInHub);
}
