#pragma once
// The swing ride's slot gauge ("ParkScene"), as authored.
#include "ui/UIPlainUnlockerCom.h"

inline constexpr char kSwingUnlockerUrl[] = "ui://ParkScene/SwingUnlockerCom";

class UISwingUnlockerCom : public UIPlainUnlockerCom<kSwingUnlockerUrl> {};
