/*
 * Downloads URLs through a limited number of reusable slots and gives each result to the callbacks
 * waiting for that URL. Load files the callback under its URL and queues the URL unless it is
 * already queued or in flight. Process moves queued URLs into slots, and OnLoad, called by a slot
 * once its retries are over, frees the slot, runs the callbacks and calls Process again.
 */
#include "core/LoaderCluster.h"

#include <algorithm>

#include "platform/core/Log.h"

LoaderCluster* const LoaderCluster::inst = new LoaderCluster();

void LoaderCluster::Init(eng::Component* host, calleeStr2Headers calleeUrl2Headers,
                         calleeStr2Bool calleeRequireHeaders) {
  _loaderTicker = host;
  _calleeUrl2Headers = std::move(calleeUrl2Headers);
  _calleeRequireHeaders = std::move(calleeRequireHeaders);
}

void LoaderCluster::Load(const std::string& url, calleeBytes2Void callee) { Add(url, Entry(std::move(callee))); }
void LoaderCluster::Load(const std::string& url, calleeStrBytes2Void callee) { Add(url, Entry(std::move(callee))); }

void LoaderCluster::Add(const std::string& url, Entry callee) {
  // A URL already in flight is not asked for twice: its callbacks get that request's result.
  const bool waiting = std::find(_lstPenddingUrl.begin(), _lstPenddingUrl.end(), url) != _lstPenddingUrl.end();
  if (!waiting && !IsLoading(url)) _lstPenddingUrl.push_back(url);
  auto& list = _dictCallee[url];
  // The same callback is kept once per URL, so it runs once per result. Callbacks made from
  // lambdas each have their own identity and are equal only to their copies.
  if (std::find(list.begin(), list.end(), callee) == list.end()) list.push_back(std::move(callee));
  Process();
}

// Takes away the callback only: the URL stays queued or in flight, and its result may then reach
// nobody.
bool LoaderCluster::Remove(const std::string& url, const Entry& callee) {
  auto it = _dictCallee.find(url);
  if (it == _dictCallee.end()) return false;
  auto& list = it->second;
  auto at = std::find(list.begin(), list.end(), callee);
  if (at == list.end()) return false;
  list.erase(at);
  return true;
}

bool LoaderCluster::IsLoading(const std::string& url) const {
  return std::any_of(_lstLoader.begin(), _lstLoader.end(), [&](const auto& s) { return s->url() == url; });
}

float LoaderCluster::CurProgress() const { return _lstLoader.empty() ? 0 : _lstLoader.front()->Progress(); }

void LoaderCluster::Process() {
  // Also ends the recursion below, which fills slots until the queue is empty or the limit is
  // reached.
  if (_lstPenddingUrl.empty() || static_cast<int>(_lstLoader.size()) >= MAX_LODER_CNT) return;
  std::unique_ptr<ClusterLoader> slot;
  if (!_lstLoaderIdle.empty()) {
    slot = std::move(_lstLoaderIdle.front());
    _lstLoaderIdle.erase(_lstLoaderIdle.begin());
  } else {
    slot = std::make_unique<ClusterLoader>();
  }
  ClusterLoader* s = slot.get();
  _lstLoader.push_back(std::move(slot));
  // A copy, since the next line erases the string it comes from.
  const std::string url = _lstPenddingUrl.front();
  _lstPenddingUrl.erase(_lstPenddingUrl.begin());
  ClusterLoader::Headers headers;
  const bool useHeaders = _calleeRequireHeaders && _calleeRequireHeaders(url);
  if (useHeaders && _calleeUrl2Headers) headers = _calleeUrl2Headers(url);
  static bool warned = false;
  if (!_loaderTicker && !warned) {
    warned = true;
    eng::Log::Warning("LoaderCluster: no host; Init must run before the first request");
  }
  // Passing false resets the attempt count that a reused slot carries from its previous URL.
  s->Start(url, false, useHeaders ? &headers : nullptr, [this](ClusterLoader& done) { OnLoad(done); });
  Process();
}

void LoaderCluster::OnLoad(ClusterLoader& slot) {
  // The result and the callbacks are taken first and the slot freed, so a callback that asks for
  // the same URL again starts a new request instead of joining a list about to be forgotten.
  const std::string url = slot.url();
  // Copied because a callback may start the freed slot on another URL, which drops the request
  // owning these bytes. After a failure both bytes and text are empty, and the callbacks still
  // run.
  const std::vector<uint8_t> bytes = slot.bytes();
  const std::string text = slot.loadFail() ? std::string() : slot.text();
  std::vector<Entry> callees;
  if (auto it = _dictCallee.find(url); it != _dictCallee.end()) {
    callees = std::move(it->second);
    _dictCallee.erase(it);
  }
  auto at = std::find_if(_lstLoader.begin(), _lstLoader.end(), [&](const auto& s) { return s.get() == &slot; });
  if (at != _lstLoader.end()) {
    // The slot is moved, not destroyed: this method runs inside that slot's own completion
    // callback.
    _lstLoaderIdle.push_back(std::move(*at));
    _lstLoader.erase(at);
  }
  // The first callback decides for the whole list. If a bytes callback registered first, a later
  // text-and-bytes callback gets an empty text; in the reverse order it gets the real one.
  const bool withText = !callees.empty() && std::holds_alternative<calleeStrBytes2Void>(callees.front());
  for (const Entry& e : callees) {
    // Caught per callback, so one that throws a standard exception neither keeps the others from
    // their result nor stops the queue from moving on.
    try {
      if (withText) {
        if (auto* c = std::get_if<calleeStrBytes2Void>(&e))
          (*c)(text, bytes);
        else if (auto* b = std::get_if<calleeBytes2Void>(&e))
          (*b)(bytes);
      } else {  // delivered as bytes: a text-and-bytes callback gets no text
        if (auto* b = std::get_if<calleeBytes2Void>(&e))
          (*b)(bytes);
        else if (auto* c = std::get_if<calleeStrBytes2Void>(&e))
          (*c)(std::string(), bytes);
      }
    } catch (const std::exception& ex) {
      eng::Log::Error("LoaderCluster: a callback for {} failed: {}", url, ex.what());
    }
  }
  Process();
}
