// The browser page's view of the game for its tests and its status line: a JSON object read with
// Module.ccall("ff_state", "string"). Built into the web build only.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/bot/BotFinger.h"
#include "bus/BusGameManager.h"
#include "core/PrefsDef.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/WebStore.h"
#include "platform/render/Draw2D.h"
#include "shell/GamingCenter.h"
#include "ui/WindowManager.h"

namespace {

// With ?autoplay&touches the bot's finger comes out here instead of going into the game, and the
// page plays it back as real touches (ff_bot_touches), so a whole level is driven by touch.
class TouchQueue final : public eng::InputListener {
 public:
  void OnInput(const eng::InputEvent& event) override { events.push_back(event); }
  std::vector<eng::InputEvent> events;
};

TouchQueue& Touches() {
  static TouchQueue queue;
  return queue;
}

[[maybe_unused]] const bool divertedToPage = [] {
  if (!EM_ASM_INT({ return Module["ffBotTouches"] ? 1 : 0; })) return false;
  BotFinger::DivertTo(&Touches());
  return true;
}();

}  // namespace

// The bot's finger events since the last call, in the game's pixels (origin bottom-left) with the
// screen's size: {"width":W,"height":H,"events":[[kind,finger,x,y],...]}, kind 0 down, 1 move, 2 up.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ff_bot_touches() {
  static std::string out;
  out = "{\"width\":" + std::to_string(eng::Screen::width) + ",\"height\":" + std::to_string(eng::Screen::height) +
        ",\"events\":[";
  bool first = true;
  for (const eng::InputEvent& e : Touches().events) {
    if (e.kind > eng::InputEvent::FingerUp) continue;  // the park's back key: not played on the page
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s[%d,%d,%.1f,%.1f]", first ? "" : ",", static_cast<int>(e.kind), e.id,
                  static_cast<double>(e.position.x), static_cast<double>(e.position.y));
    out += buf;
    first = false;
  }
  Touches().events.clear();
  out += "]}";
  return out.c_str();
}

// Frames run so far: the page's first-frame watch.
extern "C" EMSCRIPTEN_KEEPALIVE int ff_frames() { return eng::Time::frameCount; }

// Characters of `utf8` that none of the loaded fonts has: the page's check that the fonts it
// carries cover the game's text in every language.
extern "C" EMSCRIPTEN_KEEPALIVE int ff_missing_glyphs(const char* utf8) {
  return eng::Draw2D::CountMissingGlyphs(utf8);
}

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
  const eng::AudioDevice::Output sound = eng::Audio::Device().output();
  char head[384];
  std::snprintf(head, sizeof head,
                "{\"frame\":%d,\"fps\":%.1f,\"level\":%d,\"started\":%s,\"paused\":%s,\"storedLevel\":%lld,"
                "\"written\":%llu,\"acknowledged\":%llu,\"soundFrames\":%llu,\"soundAudible\":%llu,\"park\":%s,"
                "\"settle\":%s,\"bus\":",
                eng::Time::frameCount, static_cast<double>(eng::Time::smoothedFps), BusGameManager::gameLv,
                BusGameManager::isStart ? "true" : "false", eng::Application::isPaused ? "true" : "false",
                static_cast<long long>(eng::Prefs::GetInt(PrefsDef::CUR_LV, PrefsDef::CUR_LV_DEFAULT)),
                static_cast<unsigned long long>(sync.written()), static_cast<unsigned long long>(sync.acknowledged()),
                static_cast<unsigned long long>(sound.frames), static_cast<unsigned long long>(sound.audible),
                GamingCenter::isIdleMode() ? "true" : "false",
                WindowManager::IsOpened(WindowId::SETTLE) ? "true" : "false");
  out = head + bus + ",\"storeProblem\":\"";
  for (char c : eng::Prefs::Problem()) out += (c == '"' || c == '\\') ? ' ' : c;
  out += "\"}";
  return out.c_str();
}
#endif
