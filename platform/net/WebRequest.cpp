/*
 * Runs one GET per request object, on a worker thread with libcurl or, under Emscripten, through
 * the browser's fetch. The URL's prefix picks RunHttp or RunFile, which leave their outcome in the
 * worker-side fields and the body. HandOver then posts a closure to MainThreadQueue that copies
 * those fields to the main-thread ones, sets _finished and calls the handler; that flag is what
 * opens the body to readers. _abort goes the other way: it ends a curl transfer early and makes
 * the hand-over drop its result.
 */
#include "platform/net/WebRequest.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>
#else
#include <curl/curl.h>
#endif

#include <fstream>
#include <mutex>

#include "platform/net/MainThreadQueue.h"

namespace eng {
namespace {

const std::vector<uint8_t>& NoBytes() {
  static const std::vector<uint8_t> empty;
  return empty;
}

bool IsHttp(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

#ifndef __EMSCRIPTEN__
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::vector<uint8_t>*>(user);
  body->insert(body->end(), data, data + size * count);
  return size * count;
}
#endif

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Headers headers) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(headers)));
}

WebRequest::~WebRequest() {
  // Set before joining, so that a running curl transfer gives up at its next progress call instead
  // of holding the join until it ends.
  _abort = true;
  Join();
}

void WebRequest::Join() {
  if (_worker.joinable()) _worker.join();
}

#ifdef __EMSCRIPTEN__
// A page has no worker threads unless it is cross-origin isolated: files (the preloaded content)
// are read at once, http(s) goes through the browser's Fetch API; either way the result is handed
// over at the start of the next frame, as on the desktop.
void WebRequest::Send(std::function<void(WebRequest&)> onFinished) {
  if (_sent || _finished) return;
  _sent = true;
  MainThreadQueue::Get().Attach();
  _onFinished = std::move(onFinished);
  if (IsHttp(_url)) {
    RunHttp();
    return;
  }
  RunFile();
  HandOver();
}
#else
void WebRequest::Send(std::function<void(WebRequest&)> onFinished) {
  // A joinable worker means a transfer is under way or waiting for its hand-over; a second Send is
  // then ignored, as it is once finished.
  if (_worker.joinable() || _finished) return;
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  MainThreadQueue::Get().Attach();
  _onFinished = std::move(onFinished);
  // The thread holds a plain pointer; the join in the destructor keeps the object alive until Run
  // returns.
  _worker = std::thread([this] { Run(); });
}
#endif

void WebRequest::Abort() {
  _abort = true;
  _onFinished = nullptr;
  Join();
}

void WebRequest::Run() {
  if (IsHttp(_url))
    RunHttp();
  else
    RunFile();
  HandOver();
}

void WebRequest::HandOver() {
  if (_abort) return;
  // Weak, so a queued hand-over does not keep a dropped request alive: if the owner lets go first,
  // the handler does not run.
  std::weak_ptr<WebRequest> weak = weak_from_this();
  MainThreadQueue::Get().Post([weak] {
    auto self = weak.lock();
    if (!self || self->_abort) return;
    // Posting is the worker's last act, so this wait is short, and after it the worker's plain
    // fields can be read without a lock.
    self->Join();
    self->_finished = true;
    self->_done = self->_workerDone;
    self->_status = self->_workerStatus;
    self->_finishedError = self->_workerError;
    self->_progress = 1;
    // Moved to a local so that whatever the handler captured is released after the call; self
    // keeps the request alive meanwhile.
    auto done = std::move(self->_onFinished);
    if (done) done(*self);
  });
}

void WebRequest::RunFile() {
  std::string path = _url.rfind("file://", 0) == 0 ? _url.substr(7) : _url;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    _workerDone = true;
    _workerError = "cannot open " + path;
    return;
  }
  _body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  _workerDone = !in.bad();
  if (in.bad()) _workerError = "cannot read " + path;
}

#ifdef __EMSCRIPTEN__
namespace {
// The request a transfer belongs to; it may be gone (or aborted) by the time the transfer ends.
struct Transfer {
  std::weak_ptr<WebRequest> request;
  std::vector<std::string> headers;
  std::vector<const char*> headerPointers;
};
}  // namespace

void WebRequest::RunHttp() {
  auto* t = new Transfer{weak_from_this(), {}, {}};
  for (auto& [k, v] : _headers) {
    t->headers.push_back(k);
    t->headers.push_back(v);
  }
  // Taken only after the list is complete, since a growing vector moves its strings and would
  // leave these pointers dangling. Fetch expects name, value, name, value and a closing null: two
  // headers make five entries.
  for (const std::string& h : t->headers) t->headerPointers.push_back(h.c_str());
  t->headerPointers.push_back(nullptr);
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds * 1000);
  attr.requestHeaders = t->headerPointers.data();
  attr.userData = t;
  // One handler serves both endings, and it frees the Transfer, whose header strings and pointers
  // must last as long as the fetch.
  attr.onsuccess = attr.onerror = +[](emscripten_fetch_t* f) {
    auto* t = static_cast<Transfer*>(f->userData);
    if (auto self = t->request.lock(); self && !self->_abort) self->EndFetch(f->status, f->data, f->numBytes);
    emscripten_fetch_close(f);
    delete t;
  };
  attr.onprogress = +[](emscripten_fetch_t* f) {
    auto self = static_cast<Transfer*>(f->userData)->request.lock();
    if (self && f->totalBytes > 0)
      self->_progress = static_cast<float>(f->dataOffset) / static_cast<float>(f->totalBytes);
  };
  emscripten_fetch(&attr, _url.c_str());
}

// Status 0 is a transfer that never got an answer (offline, timed out, refused): worth a retry.
void WebRequest::EndFetch(long status, const char* data, uint64_t size) {
  _workerStatus = status;
  _workerDone = status != 0;
  if (status >= 400) _workerError = "HTTP/1.1 " + std::to_string(status);
  if (_workerDone && _workerError.empty() && data) _body.assign(data, data + size);
  HandOver();
}
#else
void WebRequest::RunHttp() {
  CURL* curl = curl_easy_init();
  if (!curl) {
    _workerDone = true;
    _workerError = "no web client";
    return;
  }
  curl_slist* headers = nullptr;
  for (auto& [k, v] : _headers) headers = curl_slist_append(headers, (k + ": " + v).c_str());
  curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Keeps curl from using signals for timeouts, which do not mix with worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &_body);
  // Curl leaves progress calls off by default; without this neither progress nor Abort would work
  // during a transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  // Returning 1 makes curl_easy_perform stop with an error. The total is 0 while the size is
  // unknown, and progress then stays as it was.
  curl_easy_setopt(
      curl, CURLOPT_XFERINFOFUNCTION, +[](void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) -> int {
        auto* self = static_cast<WebRequest*>(user);
        if (total > 0) self->_progress = static_cast<float>(now) / static_cast<float>(total);
        return self->_abort ? 1 : 0;
      });
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &_workerStatus);
  switch (code) {
    case CURLE_OK:
      _workerDone = true;
      // Curl reports success for any complete HTTP answer, so error statuses are sorted out here.
      if (_workerStatus >= 400) _workerError = "HTTP/1.1 " + std::to_string(_workerStatus);
      break;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_OPERATION_TIMEDOUT:
      _workerDone = false;  // cut short: the caller may try again
      break;
    default:
      _workerDone = true;
      _workerError = curl_easy_strerror(code);
      break;
  }
  // Drops a partial body or the server's error page.
  if (!_workerDone || !_workerError.empty()) _body.clear();
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
}
#endif

float WebRequest::progress() const { return _finished ? 1.0f : _progress.load(); }

// The worker may still be appending to _body before _finished, so callers get a shared empty
// vector until then, and also after a failure.
const std::vector<uint8_t>& WebRequest::bytes() const {
  return _finished && _done && _finishedError.empty() ? _body : NoBytes();
}

std::string WebRequest::text() const {
  const auto& b = bytes();
  return std::string(b.begin(), b.end());
}

}  // namespace eng
