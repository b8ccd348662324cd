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
  const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array() || doc["frames"].empty()) {
    eng::Log::Error("UIVideoPlayer: no clip at {}", address);
    return false;
  }
  _fps = std::max(1.f, doc.value("fps", 12.f));
  _loop = doc.value("loop", true);
  _frames.clear();
  for (auto& f : doc["frames"]) {
    const eng::Image img = f.is_string() ? eng::Draw2D::LoadImage(f.get<std::string>()) : eng::Image{};
    if (!img || (!_frames.empty() && (img.width != _frames[0].width || img.height != _frames[0].height))) {
      eng::Log::Error("UIVideoPlayer: frame {} of {} is missing or of another size", _frames.size(), address);
      _frames.clear();
      return false;
    }
    _frames.push_back(img);
  }
  std::vector<uint8_t> blank(size_t(_frames[0].width) * size_t(_frames[0].height) * 4, 0);
  _target = eng::Draw2D::CreateImage(_frames[0].width, _frames[0].height, blank.data());
  _name = "video://" + address + "#" + std::to_string(++_opened);
  eng::Draw2D::NameImage(_name, _target);
  _time = 0;
  Show(0);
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
  if (eng::Draw2D::CopyImage(_frames[static_cast<size_t>(frame)], _target)) _shown = frame;
}
