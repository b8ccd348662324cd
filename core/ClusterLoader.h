#pragma once
// One request slot of the request queue: the URL it fetches, the request, and how many times it
// has been tried again. Slots are reused for later URLs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"

class ClusterLoader {
 public:
  using Headers = eng::WebRequest::Headers;
  ~ClusterLoader() { Dispose(); }

  // A first attempt (retry false) resets the attempt count; a retry adds one.
  void Start(const std::string& url, bool retry, const Headers* headers, std::function<void(ClusterLoader&)> onLoad);
  void Dispose();

  const std::string& url() const { return _strUrl; }
  int errorCnt() const { return _errorCnt; }
  bool loadFail() const { return _loadFail; }
  float Progress() const { return _request ? _request->progress() : 0; }
  const std::vector<uint8_t>& bytes() const;
  std::string text() const;

 private:
  void OnFinished();

  std::string _strUrl;
  std::shared_ptr<eng::WebRequest> _request;
  Headers _headers;
  bool _hasHeaders = false;
  int _errorCnt = 0;
  bool _loadFail = false;
  std::function<void(ClusterLoader&)> _onLoad;
};
