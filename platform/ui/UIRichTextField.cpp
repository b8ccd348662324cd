/*
 * Splits marked-up text into the lines of styled runs that the base field draws. Layout first
 * passes _text through the configured parser, then scans the result once, closing the current run
 * at each known tag or newline. Nested styles are tracked by a bold counter and a stack of
 * colours.
 */
#include "platform/ui/UIRichTextField.h"

#include "platform/ui/UBBParser.h"
#include "platform/ui/UIConfig.h"

namespace eng {

void UIRichTextField::Layout() {
  _markup = UIConfig::parser().Parse(_text);
  _lines.clear();
  _lines.emplace_back();
  std::vector<Color> colours;
  int boldDepth = 0;
  UITextRun run;
  // Stores the pending text under the style it was gathered with, so it must run before a tag
  // changes boldDepth or colours: "a<b>b</b>" gives a plain "a", then a bold "b". Empty runs are
  // dropped.
  auto flush = [&] {
    if (!run.text.empty()) _lines.back().push_back(run);
    run.text.clear();
    run.bold = boldDepth > 0;
    run.colored = !colours.empty();
    if (run.colored) run.color = colours.back();
  };
  for (size_t i = 0; i < _markup.size();) {
    const char ch = _markup[i];
    if (ch == '\n') {
      flush();
      _lines.emplace_back();
      ++i;
      continue;
    }
    if (ch == '<') {
      const size_t close = _markup.find('>', i);
      if (close != std::string::npos) {
        const std::string tag = _markup.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "br" || tag == "br/") {
          flush();
          _lines.emplace_back();
        } else if (tag == "b") {
          flush();
          ++boldDepth;
          run.bold = true;
        } else if (tag == "/b") {
          flush();
          boldDepth = std::max(0, boldDepth - 1);
          run.bold = boldDepth > 0;
        } else if (tag.rfind("font color=", 0) == 0) {
          flush();
          std::string v = tag.substr(11);
          if (!v.empty() && (v[0] == '\'' || v[0] == '"')) v = v.substr(1, v.size() - 2);
          colours.push_back(ParseColor(v, textColor));
          run.colored = true;
          run.color = colours.back();
        } else if (tag == "/font") {
          flush();
          if (!colours.empty()) colours.pop_back();
          run.colored = !colours.empty();
          if (run.colored) run.color = colours.back();
        } else {
          // An unknown tag, like a '<' with no '>' after it, is kept as literal text.
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    run.text += ch;
    ++i;
  }
  flush();
}

}  // namespace eng
