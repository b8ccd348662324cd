/*
 * Keeps the time of the first start in the preferences and counts days from it. Init either reads
 * the stored second or writes the present one. InstallDay and InstallDate work from the value it
 * leaves, so Init has to run before them.
 */
#include "shell/GameModel.h"

#include <charconv>
#include <string>

#include "core/PrefsDef.h"
#include "core/TimeUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {
const std::string& INSTALLATION_UTC = PrefsDef::INSTALLATION_UTC;
}

void GameModel::Init() {
  if (_hasInit) return;
  _hasInit = true;
  InitInstallUtc();
}

void GameModel::InitInstallUtc() {
  if (eng::Prefs::HasKey(INSTALLATION_UTC)) {
    const std::string text = eng::Prefs::GetString(INSTALLATION_UTC);
    uint32_t value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so the end check turns down "123abc";
    // a number beyond 32 bits comes back as an error.
    if (err == std::errc() && end == text.data() + text.size() && !text.empty()) {
      _installUtc = value;
      _is1stInitall = false;
      return;
    }
    eng::Log::Warning("stored \"{}\" is not a time: \"{}\"; installing again", INSTALLATION_UTC, text);
  }
  _installUtc = TimeUtils::UtcSecond();
  eng::Prefs::SetString(INSTALLATION_UTC, std::to_string(_installUtc));
  _is1stInitall = true;
}

// Counts blocks of 86400 seconds, not calendar days: 86399 seconds after install is still day 1,
// 86400 is day 2.
uint32_t GameModel::InstallDay() const { return (TimeUtils::UtcSecond() - _installUtc) / 86400u + 1u; }

eng::DateTime GameModel::InstallDate() const { return TimeUtils::FromEpochSeconds(_installUtc); }
