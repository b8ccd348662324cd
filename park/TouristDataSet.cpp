/*
 * Loads the visitor set from the preferences and writes it back, cleaning the list on the way in.
 */
#include "park/TouristDataSet.h"

#include <algorithm>

#include "core/PrefsDef.h"
#include "core/PrefsJsonUtil.h"

TouristDataSet TouristDataSet::FetchCache() {
  TouristDataSet set = PrefsJsonUtil::GetObject<TouristDataSet>(PrefsDef::TOURIST_DATA).value_or(TouristDataSet{});
  auto& list = set.lstTouristData;
  // A single null entry discards the whole list. This must come before the loop below, which
  // dereferences each record.
  if (std::find(list.begin(), list.end(), nullptr) != list.end()) {
    eng::Log::Warning("stored \"{}\" holds an empty visitor record; read as absent", PrefsDef::TOURIST_DATA);
    list.clear();
  }
  // Runs backwards, so an erase shifts only entries already checked.
  for (size_t i = list.size(); i-- > 0;)
    if (list[i]->money <= 0) list.erase(list.begin() + ptrdiff_t(i));
  return set;
}

void TouristDataSet::Save(const TouristDataSet& data) { PrefsJsonUtil::SetObject(PrefsDef::TOURIST_DATA, data); }
