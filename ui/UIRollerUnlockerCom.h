#pragma once
// The roller ride's slot gauge ("ParkScene"), as authored.
#include "ui/UIPlainUnlockerCom.h"

inline constexpr char kRollerUnlockerUrl[] = "ui://ParkScene/RollerUnlockerCom";

class UIRollerUnlockerCom : public UIPlainUnlockerCom<kRollerUnlockerUrl> {};
