/*
 * Walks a JSON item description against tables of field names and checks, and throws UIItemError
 * at the first value that does not fit. Small checks for single values are combined by ListOf,
 * PageTable and Fields, which extend the path they were given so the message names the exact spot.
 * Absent fields pass, and fields not in a table are ignored.
 */
#include "platform/ui/UIItemCheck.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>

namespace eng {

using json = nlohmann::json;

namespace {

using Check = std::function<void(const json&, const std::string&)>;

[[noreturn]] void Fail(const std::string& path, const char* what) { throw UIItemError(path + ": " + what); }

void Text(const json& j, const std::string& p) {
  if (!j.is_string()) Fail(p, "expected a text");
}
void Number(const json& j, const std::string& p) {
  if (!j.is_number()) Fail(p, "expected a number");
}
// The JSON library keeps 2 and 2.0 apart: the first is an integer and passes, the second is a
// float and fails.
void Whole(const json& j, const std::string& p) {
  if (!j.is_number_integer()) Fail(p, "expected a whole number");
}
void Flag(const json& j, const std::string& p) {
  if (!j.is_boolean()) Fail(p, "expected true or false");
}
void Numbers(const json& j, const std::string& p) {
  if (!j.is_array()) Fail(p, "expected a list of numbers");
  for (const json& e : j)
    if (!e.is_number()) Fail(p, "expected a list of numbers");
}
void AnyList(const json& j, const std::string& p) {
  if (!j.is_array()) Fail(p, "expected a list");
}
// A key-frame or gear value: a number, a flag, a colour text or up to four numbers.
void Value(const json& j, const std::string& p) {
  // Only the type matters here: a text that is no colour still passes, and so does an empty list.
  if (j.is_number() || j.is_boolean() || j.is_string()) return;
  if (!j.is_array() || j.size() > 4) Fail(p, "expected a number, a colour or up to four numbers");
  Numbers(j, p);
}

// Element 2 of the list at "gears[0].pages" is checked under the path "gears[0].pages[2]".
void ListOf(const json& j, const std::string& p, const Check& each) {
  AnyList(j, p);
  for (size_t i = 0; i < j.size(); ++i) each(j[i], p + "[" + std::to_string(i) + "]");
}

// A table keyed by page number.
void PageTable(const json& j, const std::string& p, const Check& each) {
  if (!j.is_object()) Fail(p, "expected a table by page number");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const std::string at = p + "." + k;
    // Digits only, and at most nine, so that std::stoi can later read the key without throwing:
    // 999999999 still fits a 32-bit int. The cast is needed because std::isdigit is undefined for
    // negative char values.
    if (k.empty() || k.size() > 9 ||
        !std::all_of(k.begin(), k.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      Fail(at, "expected a page number");
    each(it.value(), at);
  }
}

struct Field {
  const char* name;
  Check check;
};

// An empty path stands for the item itself, so its fields are reported as "size" rather than
// ".size". Checks run in table order, which decides the error reported when several values are
// wrong.
void Fields(const json& j, const std::string& p, std::initializer_list<Field> fields) {
  if (!j.is_object()) Fail(p.empty() ? "(item)" : p, "expected an object");
  for (const Field& f : fields)
    if (auto it = j.find(f.name); it != j.end()) f.check(*it, p.empty() ? f.name : p + "." + f.name);
}

void Controller(const json& j, const std::string& p) {
  Fields(j, p,
         {{"name", Text},
          {"pages", [](const json& v, const std::string& q) { ListOf(v, q, Text); }},
          {"selected", Whole}});
}

void Gear(const json& j, const std::string& p) {
  Fields(j, p,
         {{"ctrl", Text},
          {"kind", Text},
          {"pages", [](const json& v, const std::string& q) { ListOf(v, q, Whole); }},
          {"values", [](const json& v, const std::string& q) { PageTable(v, q, Value); }},
          {"texts", [](const json& v, const std::string& q) { PageTable(v, q, Text); }}});
}

void Key(const json& j, const std::string& p) {
  // The object test comes first so that a key of another type falls through to Fields and is
  // reported as "expected an object".
  if (j.is_object() && !j.contains("v")) Fail(p, "a key needs a value \"v\"");
  Fields(j, p, {{"t", Number}, {"v", Value}, {"ease", Text}});
}

void Track(const json& j, const std::string& p) {
  Fields(j, p,
         {{"target", Text}, {"prop", Text}, {"keys", [](const json& v, const std::string& q) { ListOf(v, q, Key); }}});
}

void Transition(const json& j, const std::string& p) {
  Fields(j, p, {{"name", Text}, {"tracks", [](const json& v, const std::string& q) { ListOf(v, q, Track); }}});
}

}  // namespace

// The elements of "children" are left alone here, so a faulty child does not reject its parent:
// BuildChild checks each one and BuildInto skips those that fail.
void CheckUIItem(const json& desc) {
  // Turns a check for one element into a check for a whole list. It captures by value, so the
  // result keeps its own copy of the check.
  static const auto list = [](const Check& each) {
    return [each](const json& v, const std::string& q) { ListOf(v, q, each); };
  };
  Fields(desc, "",
         {{"name", Text},
          {"type", Text},
          {"src", Text},
          {"texture", Text},
          {"color", Text},
          {"fillMethod", Text},
          {"shape", Text},
          {"fill", Text},
          {"lineColor", Text},
          {"strokeColor", Text},
          {"align", Text},
          {"valign", Text},
          {"text", Text},
          {"url", Text},
          {"group", Text},
          {"rotation", Number},
          {"alpha", Number},
          {"radius", Number},
          {"fillOrigin", Number},
          {"fillAmount", Number},
          {"lineSize", Number},
          {"fontSize", Number},
          {"stroke", Number},
          {"visible", Flag},
          {"touchable", Flag},
          {"opaque", Flag},
          {"clip", Flag},
          {"anchor", Flag},
          {"bold", Flag},
          {"size", Numbers},
          {"pivot", Numbers},
          {"xy", Numbers},
          {"scale", Numbers},
          {"children", AnyList},
          {"controllers", list(Controller)},
          {"gears", list(Gear)},
          {"transitions", list(Transition)}});
}

}  // namespace eng
