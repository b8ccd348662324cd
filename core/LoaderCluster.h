#pragma once
// The request queue: package files and web resources, at most MAX_LODER_CNT requests in flight, the
// rest waiting oldest first. Callbacks are kept per URL and all get the one result; results come
// back in the frame loop.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/ClusterLoader.h"
#include "core/DelegateDef.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

using calleeStr2Headers = Callee<std::map<std::string, std::string>(const std::string&)>;
using calleeStr2Bool = Callee<bool(const std::string&)>;

class LoaderCluster {
 public:
  static constexpr int MAX_LODER_CNT = 2;
  static constexpr int MAX_ERROR = 3;
  static LoaderCluster* const inst;

  // The host component the request routines run on, and the optional request headers per URL.
  static void Init(eng::Component* host, calleeStr2Headers calleeUrl2Headers = nullptr,
                   calleeStr2Bool calleeRequireHeaders = nullptr);

  void Load(const std::string& url, calleeBytes2Void callee);
  void Load(const std::string& url, calleeStrBytes2Void callee);
  bool IsLoading(const std::string& url) const;
  bool Cancel(const std::string& url, const calleeBytes2Void& callee) { return Remove(url, Entry(callee)); }
  bool Cancel(const std::string& url, const calleeStrBytes2Void& callee) { return Remove(url, Entry(callee)); }
  bool CancelCallee(const std::string& url, const calleeBytes2Void& callee) { return Cancel(url, callee); }
  bool CancelCallee(const std::string& url, const calleeStrBytes2Void& callee) { return Cancel(url, callee); }
  float CurProgress() const;

  size_t cntInFlight() const { return _lstLoader.size(); }
  size_t cntWaiting() const { return _lstPenddingUrl.size(); }
  size_t cntSlots() const { return _lstLoader.size() + _lstLoaderIdle.size(); }

 private:
  using Entry = std::variant<calleeBytes2Void, calleeStrBytes2Void>;
  LoaderCluster() = default;
  void Add(const std::string& url, Entry callee);
  bool Remove(const std::string& url, const Entry& callee);
  void Process();
  void OnLoad(ClusterLoader& slot);

  std::map<std::string, std::vector<Entry>> _dictCallee;
  std::vector<std::unique_ptr<ClusterLoader>> _lstLoader;
  std::vector<std::unique_ptr<ClusterLoader>> _lstLoaderIdle;
  std::vector<std::string> _lstPenddingUrl;
  static inline eng::Ref<eng::Component> _loaderTicker;
  static inline calleeStr2Headers _calleeUrl2Headers;
  static inline calleeStr2Bool _calleeRequireHeaders;
};
