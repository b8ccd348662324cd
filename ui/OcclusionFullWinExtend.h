#pragma once
// Base of full-screen windows that hide the windows beneath them: only the topmost of them stays
// visible, and all of them can leave room at the bottom for the banner.
#include "ui/WindowExtend.h"

class IOcclusionFullWin {
 public:
  virtual ~IOcclusionFullWin() = default;
  virtual void OnOcclusUpdate(bool show) = 0;
  virtual bool IsOnClosing() = 0;
};

class IAdaptFullWin {
 public:
  virtual ~IAdaptFullWin() = default;
  virtual void ValidateSize() = 0;
};

class OcclusionFullWinExtend : public WindowExtend, public IOcclusionFullWin, public IAdaptFullWin {
 public:
  explicit OcclusionFullWinExtend(std::type_index type);

  static inline float FixBottomHeight = 0;  // UI units reserved for the banner

  void OnOcclusUpdate(bool show) override { OnUpdateOcclus(show); }
  bool IsOnClosing() override { return _isClosing; }
  void ValidateSize() override;
  virtual void OnUpdateOcclus(bool show) {}
  void Close() override;

 protected:
  void OnInit() override;
  bool _isClosing = false;
  bool _ignoreAdapt = true;
};
