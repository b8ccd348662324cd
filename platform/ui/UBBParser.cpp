/*
 * Replaces bracket tags in one pass from left to right, using the handler table that the
 * constructor starts with b and color. Handler output is not parsed again, and opening and closing
 * tags are not matched up.
 */
#include "platform/ui/UBBParser.h"

namespace eng {

UBBParser::UBBParser() {
  _handlers["b"] = [](const std::string&, bool end, const std::string&) { return std::string(end ? "</b>" : "<b>"); };
  _handlers["color"] = [](const std::string&, bool end, const std::string& attr) {
    return end ? std::string("</font>") : "<font color='" + attr + "'>";
  };
}

std::string UBBParser::Parse(const std::string& text) const {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('[', i);
    if (open == std::string::npos) break;
    const size_t close = text.find(']', open + 1);
    if (close == std::string::npos) break;
    out.append(text, i, open - i);
    std::string body = text.substr(open + 1, close - open - 1);
    const bool end = !body.empty() && body[0] == '/';
    if (end) body = body.substr(1);
    std::string attr;
    // "[color=red]" splits into the name "color" and the value "red"; later equals signs stay in
    // the value.
    if (const size_t eq = body.find('='); eq != std::string::npos) {
      attr = body.substr(eq + 1);
      body = body.substr(0, eq);
    }
    auto it = _handlers.find(body);
    if (it == _handlers.end()) {
      out.append(text, open, close - open + 1);  // not a tag of ours: keep it
    } else {
      out += it->second(body, end, attr);
    }
    i = close + 1;
  }
  // Copies the tail, including a "[" that is never closed.
  out.append(text, i, std::string::npos);
  return out;
}

}  // namespace eng
