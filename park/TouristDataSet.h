#pragma once
// Everything stored under "tourist_data": the visitors in the park or on their way in.
// Records are shared and compared by identity: a visitor holds its own record.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "park/TouristData.h"

struct TouristDataSet {
  std::vector<std::shared_ptr<TouristData>> lstTouristData;

  // The stored set (empty when missing) without the records that have no money left.
  static TouristDataSet FetchCache();
  static void Save(const TouristDataSet& data);
};

void to_json(nlohmann::ordered_json& j, const TouristDataSet& v);
void from_json(const nlohmann::ordered_json& j, TouristDataSet& v);
