#pragma once
// The bumper ride's slot gauge ("ParkScene"), as authored.
#include "ui/UIPlainUnlockerCom.h"

inline constexpr char kBumperUnlockerUrl[] = "ui://ParkScene/BumperUnlockerCom";

class UIBumperUnlockerCom : public UIPlainUnlockerCom<kBumperUnlockerUrl> {};
