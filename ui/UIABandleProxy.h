#pragma once
// The UI bundle proxy: which packages would come from asset bundles and how such a bundle is
// loaded. This game ships every package in the resource folder, so the proxy answers "no
// bundle" for each of them and is never installed as the package loader's bundle mode.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/SingletonBase.h"
#include "ui/UITool.h"

class UIABandleProxy : public SingletonBase<UIABandleProxy> {
 public:
  void Init() {}
  // Remembers the package's name under its lower-case bundle name.
  void AppendSpecialKey(const std::string& pkName);
  void AddFoceSyncPack(const std::string& pkName) { _lstForceSync.push_back(pkName); }
  bool UseBandleMode(const std::string&) const { return false; }
  // Loads "UI/" + the lower-case name and reports the package under its mapped name, else the
  // bundle name with its first letter upper-cased.
  void LoadBandle(const std::string& packageName, const UITool::OnBandleLoaded& onBandleLoaded);
  std::string PackageNameOf(const std::string& bundleName) const;

 private:
  std::map<std::string, std::string> _dicBundle2Package;
  std::vector<std::string> _lstForceSync;
};
