#pragma once
// The ferris ride's slot gauge ("ParkScene"), as authored.
#include "ui/UIPlainUnlockerCom.h"

inline constexpr char kFerrisUnlockerUrl[] = "ui://ParkScene/FerrisUnlockerCom";

class UIFerrisUnlockerCom : public UIPlainUnlockerCom<kFerrisUnlockerUrl> {};
