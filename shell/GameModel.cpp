#include "shell/GameModel.h"

#include <charconv>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {
const char* const INSTALLATION_UTC = "installation_utc";
uint32_t UtcSecond() { return uint32_t(std::time(nullptr)); }
}  // namespace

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
    if (err == std::errc() && end == text.data() + text.size() && !text.empty()) {
      _installUtc = value;
      _is1stInitall = false;
      return;
    }
    eng::Log::Warning("stored \"{}\" is not a time: \"{}\"; installing again", INSTALLATION_UTC, text);
  }
  _installUtc = UtcSecond();
  eng::Prefs::SetString(INSTALLATION_UTC, std::to_string(_installUtc));
  _is1stInitall = true;
}

uint32_t GameModel::InstallDay() const { return (UtcSecond() - _installUtc) / 86400u + 1u; }

std::tm GameModel::InstallDate() const {
  const std::time_t t = std::time_t(_installUtc);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}
