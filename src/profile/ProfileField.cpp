/*
 * Ties the name of each profile field to its member and converts values to and from plain text. A
 * caller picks an entry through find or all, and read and write then visit its member pointer,
 * whose type selects the conversion. The table is constant and holds no values; the record comes
 * in with each call.
 */
#include "profile/ProfileField.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/NumberFormat.h"
#include "platform/core/Utf8Text.h"

namespace bs {

namespace {
// Makes one table entry per FIELD line. The member's identifier itself becomes the entry's name,
// so renaming a member also changes the key in the stored text.
#define BS_FIELD(type, name) ProfileField(#name, &PlResObj::name),
constexpr std::array<ProfileField, ProfileField::kCount> kFields = {BS_PROFILE_FIELDS(BS_FIELD)};
#undef BS_FIELD

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The number must fill the whole trimmed text: from_chars stops at the first character it can't
// use, so "12x" leaves end short and is refused. 2147483648 is refused as out of range, and "+5"
// because from_chars takes no plus sign.
std::optional<int> intFrom(std::string_view text) {
  text = trimmed(text);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<float> floatFrom(std::string_view text) {
  text = trimmed(text);
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", which is why the finite check is needed.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Brackets go first, then commas become blanks: "(1, 2, 3)" turns into "1  2  3", and trimming
// before each part swallows the double blanks. The form that read produces is therefore accepted
// here.
std::optional<Vector3> vectorFrom(std::string_view text) {
  std::string spaced(trimmed(text));
  if (spaced.size() >= 2 && spaced.front() == '(' && spaced.back() == ')') spaced = spaced.substr(1, spaced.size() - 2);
  for (char& c : spaced) {
    if (c == ',') c = ' ';
  }
  std::vector<float> parts;
  std::string_view rest = spaced;
  while (!(rest = trimmed(rest)).empty()) {
    std::size_t end = rest.find_first_of(" \t");
    auto part = floatFrom(rest.substr(0, end));
    if (!part) return std::nullopt;
    parts.push_back(*part);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  }
  if (parts.size() != 3) return std::nullopt;
  return Vector3(parts[0], parts[1], parts[2]);
}
}  // namespace

const std::array<ProfileField, ProfileField::kCount>& ProfileField::all() { return kFields; }

const ProfileField* ProfileField::find(std::string_view name) {
  for (const ProfileField& field : kFields) {
    if (name == field.name()) return &field;
  }
  return nullptr;
}

// type() casts the variant's index, so the order of Type must match the order of alternatives in
// Member.
const char* ProfileField::typeDescription() const {
  switch (type()) {
    case Type::Int: return "an integer";
    case Type::Float: return "a number";
    case Type::Text: return "a text";
    case Type::Vector: return "a vector";
  }
  return "a value";
}

std::string ProfileField::read(const PlResObj& record) const {
  struct Reader {
    const PlResObj& record;
    std::string operator()(int PlResObj::*member) const { return formatNumber(record.*member); }
    std::string operator()(float PlResObj::*member) const { return formatNumber(record.*member); }
    std::string operator()(std::string PlResObj::*member) const { return record.*member; }
    std::string operator()(Vector3 PlResObj::*member) const {
      const Vector3& v = record.*member;
      return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.z) + ")";
    }
  };
  return std::visit(Reader{record}, member_);
}

// Each conversion finishes before its assignment, which keeps the record unchanged on an error.
std::string ProfileField::write(PlResObj& record, std::string_view text) const {
  std::string shown = "\"" + Utf8Text::quotedForLog(text) + "\"";
  std::string prefix = std::string(name_) + ": ";
  struct Writer {
    PlResObj& record;
    std::string_view text;
    std::string operator()(int PlResObj::*member) const {
      auto value = intFrom(text);
      if (!value) return "expected a 32-bit integer";
      record.*member = *value;
      return {};
    }
    std::string operator()(float PlResObj::*member) const {
      auto value = floatFrom(text);
      if (!value) return "expected a finite 32-bit number";
      record.*member = *value;
      return {};
    }
    std::string operator()(std::string PlResObj::*member) const {
      // The stored form is JSON, whose strings are UTF-8.
      if (!Utf8Text::valid(text)) return "expected UTF-8 text";
      record.*member = std::string(text);
      return {};
    }
    std::string operator()(Vector3 PlResObj::*member) const {
      auto value = vectorFrom(text);
      if (!value) return "expected three numbers \"x y z\"";
      record.*member = *value;
      return {};
    }
  };
  std::string error = std::visit(Writer{record, text}, member_);
  // An empty string means success. Writing "1.5" to plSumDay gives a message that starts with
  // "plSumDay: expected a 32-bit integer".
  return error.empty() ? error : prefix + error + ", got " + shown;
}

}  // namespace bs
