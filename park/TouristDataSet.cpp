#include "park/TouristDataSet.h"

#include "park/RecordJson.h"

namespace {
const char* const TOURIST_DATA = "tourist_data";
}

TouristDataSet TouristDataSet::FetchCache() {
  TouristDataSet set = RecordJson::Load<TouristDataSet>(TOURIST_DATA).value_or(TouristDataSet{});
  auto& list = set.lstTouristData;
  for (size_t i = list.size(); i-- > 0;)
    if (list[i]->money <= 0) list.erase(list.begin() + ptrdiff_t(i));
  return set;
}

void TouristDataSet::Save(const TouristDataSet& data) { RecordJson::Store(TOURIST_DATA, data); }

void to_json(nlohmann::ordered_json& j, const TouristDataSet& v) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& t : v.lstTouristData) list.push_back(*t);
  j = {{"lstTouristData", std::move(list)}};
}

void from_json(const nlohmann::ordered_json& j, TouristDataSet& v) {
  RecordJson::RequireObject(j, "the visitor set");
  v.lstTouristData.clear();
  auto it = j.find("lstTouristData");
  if (it == j.end()) return;
  if (!it->is_array()) throw RecordJson::BadRecord("lstTouristData is not a list");
  v.lstTouristData.reserve(it->size());
  for (const auto& e : *it) {
    auto data = std::make_shared<TouristData>();
    from_json(e, *data);
    v.lstTouristData.push_back(std::move(data));
  }
}
