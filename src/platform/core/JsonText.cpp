#include "platform/core/JsonText.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/core/Utf8Text.h"

namespace bs {

namespace {
// Deepest nesting of arrays and objects, ignoring brackets inside strings. Stops counting
// once past the limit so pathological text costs no more than a linear scan.
bool withinDepth(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

bool numberCharacter(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Whether a literal out of a double's range is past its largest value rather than below
// its smallest: the decimal place of its first significant digit plus its exponent.
bool tooLarge(std::string_view literal) {
  std::size_t exponentAt = literal.find_first_of("eE");
  std::string_view mantissa = literal.substr(0, exponentAt);
  if (!mantissa.empty() && mantissa[0] == '-') mantissa.remove_prefix(1);
  std::int64_t exponent = 0;
  if (exponentAt != std::string_view::npos) {
    std::string_view digits = literal.substr(exponentAt + 1);
    bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    // An exponent of more digits than fit is far past one end or the other anyway.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc()) {
      exponent = INT64_MAX / 4;
    }
    if (negative) exponent = -exponent;
  }
  std::string_view whole = mantissa.substr(0, mantissa.find('.'));
  std::int64_t place = 0;  // 1 for units, 2 for tens, 0 for tenths, -1 for hundredths...
  if (std::size_t first = whole.find_first_not_of('0'); first != std::string_view::npos) {
    place = static_cast<std::int64_t>(whole.size() - first);
  } else if (mantissa.size() > whole.size()) {
    std::string_view fraction = mantissa.substr(whole.size() + 1);
    std::size_t first = fraction.find_first_not_of('0');
    if (first == std::string_view::npos) return false;  // zero
    place = -static_cast<std::int64_t>(first);
  }
  return place + exponent > 0;
}

// nlohmann's parser refuses the whole text over one number beyond a double's range
// (1e999). Such numbers are read as the largest double of their sign instead, so one
// value out of range costs only its own field, whose reader refuses it.
std::optional<std::string> withOverflowsClamped(std::string_view text) {
  std::optional<std::string> changed;
  bool inString = false;
  bool escaped = false;
  std::size_t copiedUpTo = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (!(c == '-' || (c >= '0' && c <= '9'))) continue;
    std::size_t end = at;
    while (end < text.size() && numberCharacter(text[end])) ++end;
    std::string_view literal = text.substr(at, end - at);
    double value = 0;
    auto [stop, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error == std::errc::result_out_of_range && stop == literal.data() + literal.size() && tooLarge(literal)) {
      if (!changed) changed.emplace();
      changed->append(text.substr(copiedUpTo, at - copiedUpTo));
      changed->append(literal[0] == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308");
      copiedUpTo = end;
    }
    at = end - 1;
  }
  if (changed) changed->append(text.substr(copiedUpTo));
  return changed;
}
}  // namespace

JsonParseResult parseJsonText(std::string_view text, std::size_t maxBytes, int maxDepth) {
  JsonParseResult result;
  if (text.size() > maxBytes) {
    result.error = "text is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                   std::to_string(maxBytes);
    return result;
  }
  if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    result.error = "not valid JSON: a NUL byte at offset " + std::to_string(nul);
    return result;
  }
  if (!withinDepth(text, maxDepth)) {
    result.error = "nested more than " + std::to_string(maxDepth) + " levels deep";
    return result;
  }
  std::optional<std::string> clamped = withOverflowsClamped(text);
  if (clamped) text = *clamped;
  try {
    result.value = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& failure) {
    std::string what = failure.what();
    // Drop nlohmann's "[json.exception.parse_error.101] " prefix.
    auto bracket = what.find("] ");
    // The parser quotes what it last read, which may be any bytes: escaped, never raw.
    std::string message = bracket == std::string::npos ? what : what.substr(bracket + 2);
    result.error = "not valid JSON: " + Utf8Text::quotedForLog(message, message.size());
  }
  return result;
}

JsonParseResult parseJsonObject(std::string_view text, std::string_view what) {
  JsonParseResult result = parseJsonText(text);
  if (result.ok() && !result.value.is_object()) {
    result.error = "expected a JSON object of " + std::string(what) + ", found " + describeJsonType(result.value);
  }
  return result;
}

std::string describeJsonType(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    default: return "an unknown value";
  }
}

std::string jsonForDisplay(const Json& value, std::size_t maxBytes) {
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() <= maxBytes) return text;
  return std::string(Utf8Text::prefix(text, maxBytes >= 3 ? maxBytes - 3 : 0)) + "...";
}

}  // namespace bs
