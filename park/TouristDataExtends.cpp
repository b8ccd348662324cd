/*
 * Adds and removes records by pointer, so two visitors with equal money and progress are never
 * confused.
 */
#include "park/TouristDataExtends.h"

#include <algorithm>

std::shared_ptr<TouristData> TouristDataExtends::ApplyData(TouristDataSet& dataSet) {
  auto data = std::make_shared<TouristData>();
  dataSet.lstTouristData.push_back(data);
  // The set shares this very object, so later changes by its holder show in the set too.
  return data;
}

void TouristDataExtends::RemoveData(TouristDataSet& dataSet, const std::shared_ptr<TouristData>& data) {
  auto& list = dataSet.lstTouristData;
  auto it = std::find(list.begin(), list.end(), data);
  if (it != list.end()) list.erase(it);
}
