#include "core/ClusterLoader.h"

#include "core/LoaderCluster.h"

namespace {
const std::vector<uint8_t> kNoBytes;
}

void ClusterLoader::Start(const std::string& url, bool retry, const Headers* headers, eng::Ref<eng::Component> host,
                          std::function<void(ClusterLoader&)> onLoad) {
  _errorCnt = retry ? _errorCnt + 1 : 0;
  Dispose();
  _strUrl = url;
  _loadFail = false;
  _hasHeaders = headers != nullptr;
  if (headers) _headers = *headers;
  _host = host;
  _onLoad = std::move(onLoad);
  _request = eng::WebRequest::Get(url, _hasHeaders ? _headers : Headers{});
  // The routine lives on the host: when the host is gone, the request is dropped with it.
  _request->Send([this](eng::WebRequest&) {
    if (_host) OnFinished();
  });
}

void ClusterLoader::OnFinished() {
  if (_request->isDone()) {
    _loadFail = !_request->error().empty();
  } else if (_request->error().empty()) {
    if (_errorCnt < LoaderCluster::MAX_ERROR) {
      const Headers headers = _headers;
      Start(_strUrl, true, _hasHeaders ? &headers : nullptr, _host, std::move(_onLoad));
      return;
    }
    _loadFail = true;
  } else {
    _loadFail = true;
  }
  if (_onLoad) _onLoad(*this);
}

void ClusterLoader::Dispose() {
  if (_request) _request->Abort();
  _request.reset();
}

const std::vector<uint8_t>& ClusterLoader::bytes() const {
  if (!_request || !_request->finished() || _loadFail) return kNoBytes;
  return _request->bytes();
}

std::string ClusterLoader::text() const {
  const auto& b = bytes();
  return std::string(b.begin(), b.end());
}
