#include "core/ClusterLoader.h"

#include "core/LoaderCluster.h"

namespace {
const std::vector<uint8_t> kNoBytes;
}

void ClusterLoader::Start(const std::string& url, bool retry, const Headers* headers,
                          std::function<void(ClusterLoader&)> onLoad) {
  _errorCnt = retry ? _errorCnt + 1 : 0;
  Dispose();
  _strUrl = url;
  _loadFail = false;
  _hasHeaders = headers != nullptr;
  if (headers) _headers = *headers;
  _onLoad = std::move(onLoad);
  _request = eng::WebRequest::Get(url, _hasHeaders ? _headers : Headers{});
  // Finishes in the frame loop even when the host component has gone meanwhile: a queue that
  // waited for a dead host would hold every later URL back for good.
  _request->Send([this](eng::WebRequest&) { OnFinished(); });
}

void ClusterLoader::OnFinished() {
  if (_request->isDone()) {
    _loadFail = !_request->error().empty();
  } else if (_request->error().empty()) {
    if (_errorCnt < LoaderCluster::MAX_ERROR) {
      const Headers headers = _headers;
      Start(_strUrl, true, _hasHeaders ? &headers : nullptr, std::move(_onLoad));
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
