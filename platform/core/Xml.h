#pragma once
// A read-only XML document: elements with a name, attributes and text, in document order.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<XmlElement> children;

  const std::string* Attribute(const std::string& key) const;
  const XmlElement* Child(const std::string& childName) const;
};

// Parses a document; an error message (with the line) when it is not well formed.
struct XmlResult {
  std::optional<XmlElement> root;
  std::string error;
};
XmlResult ParseXml(const std::string& text);

}  // namespace eng
