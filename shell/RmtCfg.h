#pragma once
// Reads the remote configuration keys, the platform's variant of a key first. Until the remote
// layer is started the game runs on its local values: no ad text, no billboard.
#include <map>
#include <string>

#include "core/SingletonBase.h"

class RmtCfg : public SingletonBase<RmtCfg> {
 public:
  // Hands `defaults` (when given) to the service, asks it to fetch, and starts the layer.
  void InitRmtCfg(const std::map<std::string, std::string>* defaults = nullptr);

  // Empty until InitRmtCfg; then the value of "Ad_Cfg_V1".
  std::string AdCfgJsonStr() const;
  // False until InitRmtCfg; then whether "Use_Billboard" is exactly "1".
  bool UseBillboard() const;

  // "and_" + key for the platform's variant, the key itself otherwise.
  static std::string FormatKey(const std::string& key, bool platform);
  // The value of the platform key when the service knows it, else of the plain key, as text.
  std::string FetchRmtValue(const std::string& key) const;

  bool hasInit() const { return _hasInit; }

 private:
  friend class SingletonBase<RmtCfg>;
  friend struct ModelTestAccess;  // tests start a fresh run
  RmtCfg() = default;

  bool _hasInit = false;
};
