#include "platform/ui/UIConfig.h"

#include "platform/ui/UBBParser.h"

namespace eng {

static UBBParser*& Installed() {
  static UBBParser* parser = nullptr;
  return parser;
}

UBBParser& UIConfig::parser() {
  static UBBParser own;
  return Installed() ? *Installed() : own;
}

void UIConfig::SetParser(UBBParser* parser) { Installed() = parser; }

}  // namespace eng
