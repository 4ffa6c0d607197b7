/*
 * Converts the profile record to JSON text and back, with both directions driven by the field
 * table, so keys and types agree. Writing visits the fields in table order and appends to one
 * string. Parsing reads the whole text first, then looks up each field by name and collects an
 * error per bad value beside the record. Number texts are chosen so that a float read back through
 * a double is the same float.
 */
#include "profile/ProfileText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "profile/ProfileField.h"

namespace bs {

namespace {
// Halfway between the largest float and 2^128: doubles from here on round to infinity.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

// JSON numbers are read as doubles; this is the one place they become floats.
std::optional<float> asFloat(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  double number = value.get<double>();
  // Checked before the cast, because converting a double outside the float range is undefined.
  if (!std::isfinite(number) || std::fabs(number) >= kFloatOverflow) return std::nullopt;
  // 3.4028235e38 as a double lies just above the largest float and becomes that float; 3.5e38 has
  // already been refused above.
  if (std::fabs(number) > std::numeric_limits<float>::max()) {
    // Beyond the largest float but rounding to it.
    return number > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  }
  return static_cast<float>(number);
}

std::optional<int> asInt(const Json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Must come before the signed test, which is also true for unsigned values: 18446744073709551615
  // fetched as a signed number would turn into -1 and pass the range check.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<int>(number);
  }
  // An integral number written with a fraction part, such as 10.0.
  if (value.is_number_float()) {
    double number = value.get<double>();
    // 10.0 gives 10, while 10.5 and 3e9 are refused. Both int limits are exact as doubles, so the
    // comparison doesn't round.
    if (number != std::trunc(number) || number < kMin || number > kMax) return std::nullopt;
    return static_cast<int>(number);
  }
  return std::nullopt;
}

// A number is shown by value, since its value may be what is out of range; anything else is named
// by its type.
std::string found(const Json& value) {
  if (value.is_number()) return jsonForDisplay(value);
  return describeJsonType(value);
}

std::string typeError(std::string_view key, const char* expected, const Json& value) {
  return std::string(key) + ": expected " + expected + ", found " + found(value);
}

// Visitor that stores one JSON value into the member it is called with. It returns an empty string
// on success, otherwise the error text with the record untouched.
struct Reader {
  const Json& value;
  const char* key;
  PlResObj& record;

  std::string operator()(int PlResObj::*member) const {
    auto number = asInt(value);
    if (!number) return typeError(key, "a 32-bit integer", value);
    record.*member = *number;
    return {};
  }
  std::string operator()(float PlResObj::*member) const {
    auto number = asFloat(value);
    if (!number) return typeError(key, "a number within the 32-bit float range", value);
    record.*member = *number;
    return {};
  }
  std::string operator()(std::string PlResObj::*member) const {
    if (!value.is_string()) return typeError(key, "a string", value);
    record.*member = value.get<std::string>();
    return {};
  }
  std::string operator()(Vector3 PlResObj::*member) const {
    if (!value.is_object()) return typeError(key, "an object with x, y and z", value);
    Vector3 vector;
    // The axes are gathered in a local vector, so a bad z doesn't leave x and y half loaded. An
    // absent axis keeps its default value and is no error.
    for (auto [axis, target] : {std::pair{"x", &vector.x}, std::pair{"y", &vector.y}, std::pair{"z", &vector.z}}) {
      auto part = value.find(axis);
      if (part == value.end()) continue;
      auto number = asFloat(*part);
      if (!number) return typeError(std::string(key) + "." + axis, "a number within the 32-bit float range", *part);
      *target = *number;
    }
    record.*member = vector;
    return {};
  }
};

// JSON has no form for infinity or NaN, so such a value is replaced to keep the text parsable.
// Without a log this happens silently.
void appendFloat(std::string& out, float value, const char* key, Log* log) {
  if (!std::isfinite(value)) {
    if (log) {
      log->error(std::string("profile: ") + key + " is not a finite number (" + std::to_string(value) +
                 "); it is saved as 0");
    }
    value = 0;
  }
  out += ProfileText::floatText(value);
}

void appendString(std::string& out, const std::string& text) {
  // Bytes that are not UTF-8 cannot be JSON text; they become U+FFFD rather than failing the save.
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

std::string ProfileText::floatText(float value) {
  // "-0" would read back as the integer 0 and lose its sign.
  if (value == 0) return std::signbit(value) ? "-0.0" : "0";
  char buffer[64];
  auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
  // The reader goes through a double. For a very few values (7.038531e-26 is one) the
  // shortest float digits round differently that way; those get the exact double's digits.
  double back = 0;
  // Repeats the route of a load, text to double to float, to see whether the short digits survive
  // it. For 0.1f, "0.1" does, so the longer 0.10000000149011612 isn't written.
  std::from_chars(buffer, shortest.ptr, back);
  if (static_cast<float>(back) == value) return std::string(buffer, shortest.ptr);
  // Every float is exact as a double, so these digits read back to that double and the cast
  // restores the float.
  auto exact = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
  return std::string(buffer, exact.ptr);
}

std::string ProfileText::write(const PlResObj& record, Log* log) {
  std::string out;
  out.reserve(2048);
  out += '{';
  bool first = true;
  for (const ProfileField& field : ProfileField::all()) {
    if (!first) out += ',';
    first = false;
    out += '"';
    // Names are C++ identifiers, so they need no JSON escaping.
    out += field.name();
    out += "\":";
    const char* key = field.name();
    std::visit(
        [&](auto member) {
          using Member = decltype(member);
          if constexpr (std::is_same_v<Member, int PlResObj::*>) {
            // The longest int, -2147483648, takes 11 characters, so to_chars can't run out of
            // room.
            char buffer[16];
            auto end = std::to_chars(buffer, buffer + sizeof buffer, record.*member).ptr;
            out.append(buffer, end);
          } else if constexpr (std::is_same_v<Member, float PlResObj::*>) {
            appendFloat(out, record.*member, key, log);
          } else if constexpr (std::is_same_v<Member, std::string PlResObj::*>) {
            appendString(out, record.*member);
          } else {
            // The remaining alternative is the vector; a type newly added to Member would also
            // land in this branch.
            const Vector3& vector = record.*member;
            std::string name(key);
            out += "{\"x\":";
            appendFloat(out, vector.x, (name + ".x").c_str(), log);
            out += ",\"y\":";
            appendFloat(out, vector.y, (name + ".y").c_str(), log);
            out += ",\"z\":";
            appendFloat(out, vector.z, (name + ".z").c_str(), log);
            out += '}';
          }
        },
        field.member());
  }
  out += '}';
  return out;
}

// On a whole-text error no field is tried and the record stays new.
ProfileText::Parsed ProfileText::parse(std::string_view text) {
  Parsed parsed;
  JsonParseResult json = parseJsonText(text);
  if (!json.ok()) {
    parsed.error = json.error;
    return parsed;
  }
  if (!json.value.is_object()) {
    parsed.error = "expected a JSON object, found " + describeJsonType(json.value);
    return parsed;
  }
  // Goes by the table, not by the JSON: unknown keys are ignored, key order doesn't matter, and a
  // missing key leaves its field at the new-record value without an error.
  for (const ProfileField& field : ProfileField::all()) {
    auto value = json.value.find(field.name());
    if (value == json.value.end()) continue;
    // Readers change the record only when the value is good, so a bad one keeps its field new.
    std::string error = std::visit(Reader{*value, field.name(), parsed.record}, field.member());
    if (!error.empty()) parsed.fieldErrors.push_back(std::move(error));
  }
  return parsed;
}

// A whole-text error stands alone, since parse returns before it collects field errors; several
// field errors are joined with "; ".
std::string ProfileText::Parsed::problems() const {
  if (!error.empty()) return error;
  std::string joined;
  for (const std::string& problem : fieldErrors) joined += (joined.empty() ? "" : "; ") + problem;
  return joined;
}

}  // namespace bs
