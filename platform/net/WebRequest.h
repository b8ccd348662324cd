#pragma once
// One GET of an http(s) URL (through libcurl) or of a local file (a path or file:// URL), run on a
// worker thread. The result becomes visible on the main thread at the start of a frame, when
// `finished()` turns true and the completion callback runs; before that every query reads as
// "not finished". Results:
//   done, no error      the whole body arrived (bytes)
//   done, error         the server answered with an error status, or the host or file is not there
//   not done, no error  the transfer was cut short (connection dropped, timed out): worth a retry
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  using Headers = std::map<std::string, std::string>;
  static std::shared_ptr<WebRequest> Get(std::string url, Headers headers = {});
  ~WebRequest();

  // Starts the transfer; `onFinished` runs on the main thread when it ends (not after Abort).
  void Send(std::function<void(WebRequest&)> onFinished = nullptr);
  // Stops the transfer; the request never finishes.
  void Abort();

  const std::string& url() const { return _url; }
  bool finished() const { return _finished; }
  bool isDone() const { return _finished && _done; }
  const std::string& error() const { return _finishedError; }
  long status() const { return _finished ? _status : 0; }
  float progress() const;
  const std::vector<uint8_t>& bytes() const;
  std::string text() const;

  // Per-transfer limit for http(s); tests shorten it.
  static inline long timeoutSeconds = 30;

 private:
  WebRequest(std::string url, Headers headers) : _url(std::move(url)), _headers(std::move(headers)) {}
  void Run();
  void RunHttp();
  void RunFile();
  void HandOver();  // the result reaches the main thread at the start of the next frame
  void EndFetch(long status, const char* data, uint64_t size);  // the browser's transfer ended
  void Join();

  std::string _url;
  Headers _headers;
  std::thread _worker;
  bool _sent = false;  // the browser build's transfer has started (it has no worker)
  std::atomic<bool> _abort{false};
  std::atomic<float> _progress{0};
  // Written by the worker, read on the main thread only after `_finished` is set there.
  bool _workerDone = false;
  long _workerStatus = 0;
  std::string _workerError;
  std::vector<uint8_t> _body;
  // Main thread.
  bool _finished = false;
  bool _done = false;
  long _status = 0;
  std::string _finishedError;
  std::function<void(WebRequest&)> _onFinished;
};

}  // namespace eng
