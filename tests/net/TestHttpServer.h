/*
 * Accepts connections on one thread and gives each a thread of its own, which reads the request
 * head, looks up the path and sends a single reply before closing. Routes and hit counts are
 * shared with the test under one mutex, while the concurrency figures are atomics.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) for request tests: fixed routes with a
// status, a body, an optional delay, and a number of times to drop the connection half way
// through the body. It counts hits per path and the most requests it served at once.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    int delayMs = 0;
    int dropTimes = 0;  // the first n requests get half the body and a closed socket
  };

  TestHttpServer() {
    _listen = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    // Port 0 let the system choose, so the real port is read back here for Url.
    getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    listen(_listen, 16);
    _acceptor = std::thread([this] { AcceptLoop(); });
  }
  ~TestHttpServer() {
    _stop = true;
    // On Linux this wakes a blocked accept, which then fails and ends the accept loop.
    shutdown(_listen, SHUT_RDWR);
    close(_listen);
    _acceptor.join();
    std::lock_guard lock(_mutex);
    for (auto& t : _workers) t.join();
  }

  void Set(const std::string& path, Route r) {
    std::lock_guard lock(_mutex);
    _routes[path] = std::move(r);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  int Hits(const std::string& path) {
    std::lock_guard lock(_mutex);
    return _hits[path];
  }
  int maxConcurrent() const { return _maxConcurrent; }

 private:
  void AcceptLoop() {
    while (!_stop) {
      const int c = accept(_listen, nullptr, nullptr);
      if (c < 0) return;
      std::lock_guard lock(_mutex);
      _workers.emplace_back([this, c] { Serve(c); });
    }
  }

  void Serve(int c) {
    const int now = ++_concurrent;
    // A failed exchange reloads seen, so the loop ends once the stored maximum is at least now,
    // whichever thread raised it.
    for (int seen = _maxConcurrent; now > seen && !_maxConcurrent.compare_exchange_weak(seen, now);) {
    }
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    // For "GET /ok HTTP/1.1" the spaces are at 3 and 7, which gives "/ok"; without two spaces the
    // path falls back to "/".
    const size_t a = request.find(' '), b = request.find(' ', a + 1);
    const std::string path = a == std::string::npos || b == std::string::npos ? "/" : request.substr(a + 1, b - a - 1);
    Route r{404, "missing"};
    bool drop = false;
    {
      std::lock_guard lock(_mutex);
      ++_hits[path];
      if (auto it = _routes.find(path); it != _routes.end()) {
        // The copy lets the delay and the sending run without the lock. The drop count is lowered
        // in the stored route, so the next request sees it.
        r = it->second;
        if (it->second.dropTimes > 0) {
          --it->second.dropTimes;
          drop = true;
        }
      }
    }
    if (r.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
    // The length is that of the whole body even when half is sent, which is how the client can
    // tell that it was cut short.
    std::string head = "HTTP/1.1 " + std::to_string(r.status) +
                       " X\r\nContent-Length: " + std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n";
    std::string out = head + (drop ? r.body.substr(0, r.body.size() / 2) : r.body);
    // Without MSG_NOSIGNAL, writing to a client that has already hung up would raise SIGPIPE and
    // end the test process.
    send(c, out.data(), out.size(), MSG_NOSIGNAL);
    --_concurrent;
    shutdown(c, SHUT_RDWR);
    close(c);
  }

  int _listen = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<int> _concurrent{0}, _maxConcurrent{0};
  std::thread _acceptor;
  std::mutex _mutex;
  std::vector<std::thread> _workers;
  std::map<std::string, Route> _routes;
  std::map<std::string, int> _hits;
};
