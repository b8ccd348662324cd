/*
 * Decodes a clip's frames into memory, makes one image from the first, and copies later frames
 * over it as time passes. An Open must have succeeded before Play has an effect; Advance then
 * turns elapsed time into a frame number, and Show uploads that frame if it is not the one on
 * screen.
 */
#include "ui/UIVideoPlayer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/RunStatics.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&UIVideoPlayer::ResetStatics);
}  // namespace

void UIVideoPlayer::ResetStatics() { _opened = 0; }

UIVideoPlayer::~UIVideoPlayer() {
  if (_target) eng::Draw2D::UnloadImage(_target);
}

bool UIVideoPlayer::Open(const std::string& address) {
  const auto text = eng::Resources::LoadText(address);
  // Parsing is told not to throw: bad text gives a discarded value, which is not an object and
  // fails the check below, as does the null of a missing index.
  const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array() || doc["frames"].empty()) {
    eng::Log::Error("UIVideoPlayer: no clip at {}", address);
    return false;
  }
  // At least 1, so the division by _fps in Advance cannot meet zero.
  _fps = std::max(1.f, doc.value("fps", 12.f));
  _loop = doc.value("loop", true);
  _frames.clear();
  int width = 0, height = 0;
  for (auto& f : doc["frames"]) {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    // The first frame sets the size; later ones must match it because they are copied into the
    // same image.
    if (!f.is_string() || !eng::Draw2D::DecodeImage(f.get<std::string>(), w, h, px) ||
        (!_frames.empty() && (w != width || h != height))) {
      eng::Log::Error("UIVideoPlayer: frame {} of {} is missing or of another size", _frames.size(), address);
      _frames.clear();
      return false;
    }
    width = w;
    height = h;
    _frames.push_back(std::move(px));
  }
  if (_target) eng::Draw2D::UnloadImage(_target);
  _target = eng::Draw2D::CreateImage(width, height, _frames[0].data());
  // The counter gives two openings of one address different names, such as ones ending in #1 and
  // #2.
  _name = "video://" + address + "#" + std::to_string(++_opened);
  eng::Draw2D::NameImage(_name, _target);
  _time = 0;
  _shown = 0;
  return true;
}

void UIVideoPlayer::Play() {
  if (isOpen()) _playing = true;
}

void UIVideoPlayer::Stop() { _playing = false; }

void UIVideoPlayer::Advance(float dt) {
  if (!_playing || _frames.empty()) return;
  _time += dt;
  int frame = static_cast<int>(std::floor(_time * _fps));
  if (frame >= frameCount()) {
    if (_loop) {
      // 36 frames at 12 fps last 3 s, so 7.5 s wraps to 1.5 s and frame 18 is due.
      _time = std::fmod(_time, static_cast<float>(frameCount()) / _fps);
      frame = static_cast<int>(std::floor(_time * _fps)) % frameCount();
    } else {
      frame = frameCount() - 1;
      _playing = false;
    }
  }
  Show(frame);
}

void UIVideoPlayer::Show(int frame) {
  if (frame == _shown) return;
  eng::Draw2D::UpdateImage(_target, _frames[static_cast<size_t>(frame)].data());  // the same size: no allocation
  _shown = frame;
}
