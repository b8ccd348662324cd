/*
 * Turns package names into lower-case bundle names and back, and hands the loading to
 * AsyncABLoader.
 */
#include "ui/UIABandleProxy.h"

#include <algorithm>
#include <cctype>

#include "ui/AsyncABLoader.h"

static std::string Lower(std::string s) {
  // Going through unsigned char matters: std::tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

void UIABandleProxy::AppendSpecialKey(const std::string& pkName) { _dicBundle2Package[Lower(pkName)] = pkName; }

std::string UIABandleProxy::PackageNameOf(const std::string& bundleName) const {
  // Lower-casing loses inner capitals: "ParkScene" becomes "parkscene" and comes back whole only
  // if AppendSpecialKey recorded it, otherwise as "Parkscene".
  if (auto it = _dicBundle2Package.find(bundleName); it != _dicBundle2Package.end()) return it->second;
  std::string name = bundleName;
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

void UIABandleProxy::LoadBandle(const std::string& packageName, const UITool::OnBandleLoaded& onBandleLoaded) {
  const std::string bundle = Lower(packageName);
  // Compared with the name as passed in, so its case must match the one given to AddFoceSyncPack.
  const bool sync = std::find(_lstForceSync.begin(), _lstForceSync.end(), packageName) != _lstForceSync.end();
  const std::string pkName = PackageNameOf(bundle);
  AsyncABLoader::Load(
      "UI/" + bundle,
      [onBandleLoaded, pkName](const std::string& path, bool found) {
        // A bundle that is not found is dropped silently: the caller gets no callback.
        if (found && onBandleLoaded) onBandleLoaded(path, pkName);
      },
      sync);
}
