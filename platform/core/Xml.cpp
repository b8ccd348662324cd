/*
 * Parses text with pugixml and copies the result into a tree of XmlElement values, so nothing
 * returned refers to the parser's document.
 */
#include "platform/core/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace eng {

const std::string* XmlElement::Attribute(const std::string& key) const {
  for (auto& [k, v] : attributes)
    if (k == key) return &v;
  return nullptr;
}

const XmlElement* XmlElement::Child(const std::string& childName) const {
  for (auto& c : children)
    if (c.name == childName) return &c;
  return nullptr;
}

static XmlElement Convert(const pugi::xml_node& n) {
  XmlElement e;
  e.name = n.name();
  for (auto a : n.attributes()) e.attributes.emplace_back(a.name(), a.value());
  // Text pieces are joined without their places among the children: <a>x<b/>y</a> gives the text
  // "xy" and one child b.
  for (auto c : n.children()) {
    if (c.type() == pugi::node_element)
      e.children.push_back(Convert(c));
    else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
      e.text += c.value();
  }
  return e;
}

XmlResult ParseXml(const std::string& text) {
  pugi::xml_document doc;
  const auto r = doc.load_buffer(text.data(), text.size());
  if (!r) {
    const auto upto = text.begin() + std::min<ptrdiff_t>(r.offset, static_cast<ptrdiff_t>(text.size()));
    const long line = 1 + std::count(text.begin(), upto, '\n');
    return {std::nullopt, std::string(r.description()) + " at line " + std::to_string(line)};
  }
  return {Convert(doc.document_element()), {}};
}

}  // namespace eng
