/*
 * Upper-cases the first byte of a text, or every byte when the text is a single UTF-8 character.
 */
#include "core/ZellStringExtend.h"

#include <cctype>

namespace {
// toupper is undefined for negative values other than EOF, so a byte above 127 goes through
// unsigned char.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Bytes of the UTF-8 character that starts the text.
size_t FirstCharLength(const std::string& s) {
  size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return n;
}
}  // namespace

std::string ZellStringExtend::ToUpper1st(const std::string& s) {
  if (s.empty()) return s;
  std::string out = s;
  if (FirstCharLength(s) == s.size()) {
    for (char& c : out) c = Upper(c);
    return out;
  }
  out[0] = Upper(out[0]);
  return out;
}
