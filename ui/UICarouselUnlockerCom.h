#pragma once
// The carousel ride's slot gauge ("ParkScene"), as authored.
#include "ui/UIPlainUnlockerCom.h"

inline constexpr char kCarouselUnlockerUrl[] = "ui://ParkScene/CarouselUnlockerCom";

class UICarouselUnlockerCom : public UIPlainUnlockerCom<kCarouselUnlockerUrl> {};
