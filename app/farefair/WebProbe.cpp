// The browser page's view of the game for its tests and its status line: a JSON object read with
// Module.ccall("ff_state", "string"). Built into the web build only.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "bus/BusGameManager.h"
#include "core/PrefsDef.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/WebStore.h"

// Frames run so far: the page's first-frame watch.
extern "C" EMSCRIPTEN_KEEPALIVE int ff_frames() { return eng::Time::frameCount; }

extern "C" EMSCRIPTEN_KEEPALIVE const char* ff_state() {
  static std::string out;
  std::string bus = "null";
  BusGameManager* manager = BusGameManager::inst.get();
  if (eng::GameObject* players = manager ? manager->objPlayers() : nullptr) {
    const eng::Vec3 p = players->transform()->position();
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.3f,%.3f,%.3f]", p.x, p.y, p.z);
    bus = buf;
  }
  const eng::StoreSync& sync = eng::WebStore::Sync();
  char head[256];
  std::snprintf(head, sizeof head,
                "{\"frame\":%d,\"fps\":%.1f,\"level\":%d,\"started\":%s,\"paused\":%s,\"storedLevel\":%lld,"
                "\"written\":%llu,\"acknowledged\":%llu,\"bus\":",
                eng::Time::frameCount, static_cast<double>(eng::Time::smoothedFps), BusGameManager::gameLv,
                BusGameManager::isStart ? "true" : "false", eng::Application::isPaused ? "true" : "false",
                static_cast<long long>(eng::Prefs::GetInt(PrefsDef::CUR_LV, PrefsDef::CUR_LV_DEFAULT)),
                static_cast<unsigned long long>(sync.written()), static_cast<unsigned long long>(sync.acknowledged()));
  out = head + bus + ",\"storeProblem\":\"";
  for (char c : eng::Prefs::Problem()) out += (c == '"' || c == '\\') ? ' ' : c;
  out += "\"}";
  return out.c_str();
}
#endif
