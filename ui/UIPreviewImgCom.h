#pragma once
// A picture-based twin of the bus previewer; it only hides itself.
#include "ui/UIItem.h"

class UIPreviewImgCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/PreviewImgCom";
  void OnConstruct() override { visible = false; }
};
