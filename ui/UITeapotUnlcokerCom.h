#pragma once
// The teapot ride's slot gauge ("ParkScene"), as authored.
#include "ui/UIPlainUnlockerCom.h"

inline constexpr char kTeapotUnlockerUrl[] = "ui://ParkScene/TeapotUnlcokerCom";

class UITeapotUnlcokerCom : public UIPlainUnlockerCom<kTeapotUnlockerUrl> {};
