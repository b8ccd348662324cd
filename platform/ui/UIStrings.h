#pragma once
// The toolkit's translated strings: an XML string table
//   <resources><string name="HOLD TO DRIVE">按住开车</string>...</resources>
// keyed by the text as authored in the packages. Every text and rich text built from a package
// afterwards shows the translation of its authored text; texts set from code are left alone.
#include <string>
#include <unordered_map>

namespace eng {

class UIStrings {
 public:
  // Replaces the table; false (and the table empty) when the XML is not well formed.
  static bool SetSource(const std::string& xml);
  static void Clear() { _table.clear(); }
  // The translation of an authored text, or the text itself.
  static const std::string& Translate(const std::string& authored);
  static bool Has(const std::string& authored) { return _table.count(authored) > 0; }
  static size_t count() { return _table.size(); }

 private:
  static inline std::unordered_map<std::string, std::string> _table;
};

}  // namespace eng
