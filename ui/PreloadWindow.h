#pragma once
// The first screen of a run: it covers the screen while the languages, the shared package
// "Gears" and the game scene load, then enters the game and closes.
#include "ui/OcclusionFullWinExtend.h"
#include "ui/UIPreloadFrame.h"

class PreloadWindow : public OcclusionFullWinExtend {
 public:
  static constexpr const char* GAME_SCENE = "Scenes/Gaming.json";
  static constexpr float DELAY_INIT = 0.1f;
  static constexpr float DELAY_ENTER = 0.3f;

  explicit PreloadWindow(const WindowArgs& args);
  ~PreloadWindow() override;
  void Dispose() override;
  void OnUpdateOcclus(bool show) override { visible = show; }
  UIPreloadFrame* panel() const { return _uiPanel; }
  int loadCnt() const { return _loadCnt; }

 protected:
  void OnInit() override;
  void OnShown() override;

 private:
  void OnDelayInit();
  void PreLoadUIPackage();
  void OnLoadComplete();
  void OnSceneLoaded();
  void OnEnterGame();
  void OnMainOpen();
  void Release();
  UIPreloadFrame* _uiPanel = nullptr;
  int _loadCnt = 0;
  int _shownFrame = 0;
  int _delayTimer = 0, _enterTimer = 0;
  bool _released = false;
};
