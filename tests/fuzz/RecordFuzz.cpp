// Stored records from any text, through the settings store as the game reads them: a record
// reads or is set aside as damaged, never a crash; a record that reads writes back to a text
// that reads again.
#include "core/PrefsJsonUtil.h"
#include "park/BusParkCounterOfflineData.h"
#include "park/RidesInstSet.h"
#include "park/TouristDataSet.h"
#include "shell/DailyData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <class T>
void ReadBack(const std::string& key, const std::string& text) {
  eng::Prefs::SetString(key, text);
  const std::optional<T> record = PrefsJsonUtil::GetObject<T>(key);
  if (!record) return;
  PrefsJsonUtil::SetObject(key, *record);
  if (!PrefsJsonUtil::GetObject<T>(key)) std::abort();  // what the store wrote it must read
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool opened = [] {
    fuzz::Boot();
    return eng::Prefs::Open(":memory:");
  }();
  (void)opened;
  const std::string text = fuzz::Text(data, size);
  ReadBack<RidesInstSet>("rides_inst", text);
  ReadBack<TouristDataSet>("tourist_data", text);
  ReadBack<DailyData>("daily_reset", text);
  ReadBack<BusParkCounterOfflineData>("counter_offline", text);
  return 0;
}
