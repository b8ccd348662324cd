#pragma once
// A single- or multi-line text ("\n" breaks lines). Text is measured through UITextMetrics, which
// the renderer points at its shaped fonts; without one a fixed advance per character is assumed.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/UIObject.h"

namespace eng {

enum class UIAlign { Left, Center, Right };
enum class UIVAlign { Top, Middle, Bottom };

struct UITextMetrics {
  // Width in design units of `text` at `fontSize`.
  static inline std::function<float(const std::string& text, float fontSize, bool bold)> measure;
  static float Measure(const std::string& text, float fontSize, bool bold);
};

struct UITextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool colored = false;
};

class UITextField : public UIObject {
 public:
  std::string text() const override { return _text; }
  void SetText(const std::string& text) override;
  Color color() const override { return textColor; }
  void SetColor(const Color& c) override { textColor = c; }

  float fontSize = 28;
  Color textColor{0.1f, 0.1f, 0.12f, 1};
  bool bold = false;
  float stroke = 0;
  Color strokeColor{0, 0, 0, 1};
  UIAlign align = UIAlign::Left;
  UIVAlign valign = UIVAlign::Top;

  // The laid-out lines (runs per line), rebuilt when the text changes.
  const std::vector<std::vector<UITextRun>>& lines() const { return _lines; }
  float textWidth() const;
  void Setup(const nlohmann::json& desc) override;
  UIObject* HitTest(Vec2 local) override;

 protected:
  virtual void Layout();
  void DrawSelf(UIDrawList& list, const UIAffine& m, float alpha, float contentScale) override;
  std::string _text;
  std::vector<std::vector<UITextRun>> _lines;
};

}  // namespace eng
