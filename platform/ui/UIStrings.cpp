/*
 * Fills a static lookup table from XML and answers translation queries from it; a repeated name
 * keeps its last text.
 */
#include "platform/ui/UIStrings.h"

#include "platform/core/Log.h"
#include "platform/core/Xml.h"

namespace eng {

bool UIStrings::SetSource(const std::string& xml) {
  _table.clear();
  const XmlResult doc = ParseXml(xml);
  if (!doc.root) {
    Log::Warning("@UIStrings the string table is not well formed: {}", doc.error);
    return false;
  }
  for (const XmlElement& e : doc.root->children)
    if (const std::string* name = e.Attribute("name"); e.name == "string" && name) _table[*name] = e.text;
  return true;
}

// An untranslated text comes back as the argument itself, so a temporary must be copied within the
// same statement.
const std::string& UIStrings::Translate(const std::string& authored) {
  auto it = _table.find(authored);
  return it == _table.end() ? authored : it->second;
}

}  // namespace eng
