// The text tables' XML from any bytes: parsed or refused with the line, never a crash; what
// parses fills the UI string table.
#include "platform/core/Xml.h"
#include "platform/ui/UIStrings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  const eng::XmlResult doc = eng::ParseXml(text);
  if (doc.root.has_value() == !doc.error.empty()) std::abort();  // a document or a reason, always one
  if (eng::UIStrings::SetSource(text) != doc.root.has_value()) std::abort();
  if (doc.root && !doc.root->children.empty())
    if (const std::string* name = doc.root->children.front().Attribute("name")) (void)eng::UIStrings::Translate(*name);
  return 0;
}
