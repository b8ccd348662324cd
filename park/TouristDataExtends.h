#pragma once
// Helpers over visitor records and their set.
#include <memory>

#include "park/TouristDataSet.h"

struct TouristDataExtends {
  static bool hasToured(const TouristData& data, int idxRides) { return (data.markToured >> idxRides) & 1; }
  static void Toured(TouristData& data, int idxRides) { data.markToured |= int32_t(1u << idxRides); }
  // A new zeroed record, appended to the set.
  static std::shared_ptr<TouristData> ApplyData(TouristDataSet& dataSet);
  static void RemoveData(TouristDataSet& dataSet, const std::shared_ptr<TouristData>& data);
};
