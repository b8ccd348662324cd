/*
 * Defines one gauge type per ride from a single template, so the types share their code and differ
 * in the item URL they carry.
 */
#pragma once
// The ride-specific slot gauges of "ParkScene" as authored: a bar and a remaining amount, with no
// behaviour of their own (the park stage rebinds them to UIUnlockerCom).
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"

// Each Url produces a separate class, so the gauges of two rides are unrelated types even though
// their members look the same.
template <const char* Url>
class UIPlainUnlockerCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = Url;
  eng::UIImage* imgProgress = nullptr;
  eng::UIObject* lblRemain = nullptr;
  void OnConstruct() override {
    imgProgress = GetChild<eng::UIImage>("imgProgress");
    lblRemain = GetChild("lblRemain");
  }
};

// A string literal cannot be a template argument, so each URL is a named array. Being inline, the
// array is one object across all source files that include it, which keeps each ride's base class
// the same type everywhere.
inline constexpr char kRollerUnlockerUrl[] = "ui://ParkScene/RollerUnlockerCom";
inline constexpr char kCarouselUnlockerUrl[] = "ui://ParkScene/CarouselUnlockerCom";
inline constexpr char kFerrisUnlockerUrl[] = "ui://ParkScene/FerrisUnlockerCom";
inline constexpr char kSwingUnlockerUrl[] = "ui://ParkScene/SwingUnlockerCom";
inline constexpr char kBumperUnlockerUrl[] = "ui://ParkScene/BumperUnlockerCom";
inline constexpr char kTeapotUnlockerUrl[] = "ui://ParkScene/TeapotUnlcokerCom";

class UIRollerUnlockerCom : public UIPlainUnlockerCom<kRollerUnlockerUrl> {};
class UICarouselUnlockerCom : public UIPlainUnlockerCom<kCarouselUnlockerUrl> {};
class UIFerrisUnlockerCom : public UIPlainUnlockerCom<kFerrisUnlockerUrl> {};
class UISwingUnlockerCom : public UIPlainUnlockerCom<kSwingUnlockerUrl> {};
class UIBumperUnlockerCom : public UIPlainUnlockerCom<kBumperUnlockerUrl> {};
class UITeapotUnlcokerCom : public UIPlainUnlockerCom<kTeapotUnlockerUrl> {};
