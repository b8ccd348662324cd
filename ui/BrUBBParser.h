#pragma once
// The game's bracket markup: adds "[br]", a line break inside rich text.
#include "platform/ui/UBBParser.h"

class BrUBBParser : public eng::UBBParser {
 public:
  BrUBBParser() {
    SetHandler("br", [](const std::string& tagName, bool end, const std::string&) {
      return end ? std::string() : "<" + tagName + ">";
    });
  }
  // The instance start-up installs as the toolkit's parser.
  static BrUBBParser& inst() {
    static BrUBBParser parser;
    return parser;
  }
};
