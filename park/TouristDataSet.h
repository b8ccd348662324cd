#pragma once
// Everything stored under "tourist_data": the visitors in the park or on their way in.
// Records are shared and compared by identity: a visitor holds its own record.
#include <memory>
#include <vector>

#include "park/TouristData.h"

struct TouristDataSet {
  std::vector<std::shared_ptr<TouristData>> lstTouristData;

  // The stored set (empty when missing) without the records that have no money left.
  static TouristDataSet FetchCache();
  static void Save(const TouristDataSet& data);

  template <class F>
  static void Reflect(F& f) {
    f.Add("lstTouristData", &TouristDataSet::lstTouristData);
  }
};
