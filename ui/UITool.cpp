/*
 * Loads UI packages by name, remembers which are loaded or must be kept, and tests the picture
 * pixel under a point. LoadUIPackage answers at once for a loaded package, joins a pending load,
 * or starts one directly or through the functions given to Init4ABMode. Both ways end in
 * OnPackAdded, which records the name and runs the waiting callbacks. This state is static, so
 * Reset clears it at engine shutdown.
 */
#include "ui/UITool.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/RunStatics.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIPackage.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&UITool::Reset);
}  // namespace

namespace {
bool Has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

void UITool::LoadUIPackage(const std::string& packageName, Callback onComplete, bool needDisposeWhenRestart,
                           const std::string& dirOffset) {
  // Noted before the early returns, so a later call can still mark a loaded package as persistent.
  // A call with the flag set to true does not take the mark away.
  if (!needDisposeWhenRestart && !Has(_lstPackPersistence, packageName)) _lstPackPersistence.push_back(packageName);
  if (HasLoaded(packageName)) {
    if (onComplete) onComplete();
    return;
  }
  if (auto it = _dicLoadingCallBack.find(packageName); it != _dicLoadingCallBack.end()) {
    auto& list = it->second;
    // A callback equal to one already waiting is not added again, so it runs once for this load.
    const bool known = std::any_of(list.begin(), list.end(), [&](const Callback& c) { return c == onComplete; });
    if (!known) list.push_back(onComplete);
    return;
  }
  // This entry marks the load as pending. It must exist before the load starts, because the direct
  // path reaches OnPackAdded within this same call.
  _dicLoadingCallBack[packageName] = {onComplete};
  if (_calleeUseBandleMode && _calleeLoadBandle && _calleeUseBandleMode(packageName)) {
    _calleeLoadBandle(packageName, &UITool::OnPackBandleLoaded);
    return;
  }
  if (!eng::UIPackage::AddPackage(UI_DIR + dirOffset + packageName))
    eng::Log::Error("@UITool package {} could not be read", packageName);
  OnPackAdded(packageName);
}

void UITool::OnPackBandleLoaded(const std::string& bundlePath, const std::string& packName) {
  // A bundle here is a package file at a path of its own; its name is the file's name.
  std::string name = packName;
  // "a/b/Game" gives "Game"; a path without a slash is taken whole, since npos + 1 wraps to 0.
  if (name.empty()) name = bundlePath.substr(bundlePath.find_last_of('/') + 1);
  eng::UIPackage::AddPackage(bundlePath);
  OnPackAdded(name);
}

void UITool::OnPackAdded(const std::string& name) {
  if (!HasLoaded(name)) _lstPackAdded.push_back(name);
  auto it = _dicLoadingCallBack.find(name);
  if (it == _dicLoadingCallBack.end()) return;
  // The list is taken out and its entry erased before the calls, so a callback may itself call
  // LoadUIPackage without disturbing this loop.
  auto callbacks = std::move(it->second);
  _dicLoadingCallBack.erase(it);
  for (auto& c : callbacks)
    if (c) c();
}

bool UITool::HasLoaded(const std::string& packageName) { return Has(_lstPackAdded, packageName); }
bool UITool::IsPersistent(const std::string& packageName) { return Has(_lstPackPersistence, packageName); }

void UITool::RemoveAllPackage() {
  // Collected first, because RemovePackage erases from _lstPackAdded and would break a loop over
  // it.
  std::vector<std::string> disposable;
  for (auto& n : _lstPackAdded)
    if (!Has(_lstPackPersistence, n)) disposable.push_back(n);
  for (auto& n : disposable) RemovePackage(n);
}

void UITool::RemovePackage(const std::string& packageName) {
  auto it = std::find(_lstPackAdded.begin(), _lstPackAdded.end(), packageName);
  if (it == _lstPackAdded.end()) return;
  eng::UIPackage::RemovePackage(packageName);
  _lstPackAdded.erase(it);
}

void UITool::Init4ABMode(UseBandleMode calleeUseBandle, AsyncLoadBandle calleeLoadBandle) {
  _calleeUseBandleMode = std::move(calleeUseBandle);
  _calleeLoadBandle = std::move(calleeLoadBandle);
}

void UITool::Reset() {
  // Persistent packages go too, unlike in RemoveAllPackage.
  for (auto& n : _lstPackAdded) eng::UIPackage::RemovePackage(n);
  _lstPackAdded.clear();
  _lstPackPersistence.clear();
  _dicLoadingCallBack.clear();
  _calleeUseBandleMode = nullptr;
  _calleeLoadBandle = nullptr;
  UI_DIR = "UI/";
}

bool UITool::HitTest(eng::UILoader* loader, eng::Vec2 posGlobal) {
  if (!loader || !loader->visibleInHierarchy() || !loader->onStage()) return false;
  const eng::UIImage& picture = loader->image();
  if (picture.texture.empty() || loader->width() <= 0 || loader->height() <= 0) return false;
  const eng::Image image = eng::Draw2D::LoadImage(picture.texture);
  if (!image) return false;
  const eng::Vec2 local = loader->GlobalToLocal(posGlobal);
  // The picture is taken as stretched over the whole loader. A local point (50, 20) in a 100 by 80
  // loader gives (0.5, 0.25), which is pixel (32, 16) of a 64 by 64 image.
  const eng::Vec2 uv = local / loader->size();
  // Excluding 1 itself keeps the pixel index below the image's width and height.
  if (uv.x < 0 || uv.y < 0 || uv.x >= 1 || uv.y >= 1) return false;
  uint8_t px[4];
  const int x = static_cast<int>(uv.x * static_cast<float>(image.width));
  const int y = static_cast<int>(uv.y * static_cast<float>(image.height));
  if (!eng::Draw2D::ReadImagePixel(image, x, y, px)) return false;
  // One non-zero byte of the four is enough for a hit, so only an all-zero pixel misses.
  return px[0] || px[1] || px[2] || px[3];
}
