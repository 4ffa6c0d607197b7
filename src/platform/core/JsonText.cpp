#include "platform/core/JsonText.h"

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
}  // namespace

JsonParseResult parseJsonText(std::string_view text, std::size_t maxBytes, int maxDepth) {
  JsonParseResult result;
  if (text.size() > maxBytes) {
    result.error = "text is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                   std::to_string(maxBytes);
    return result;
  }
  if (!withinDepth(text, maxDepth)) {
    result.error = "nested more than " + std::to_string(maxDepth) + " levels deep";
    return result;
  }
  try {
    result.value = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& failure) {
    std::string what = failure.what();
    // Drop nlohmann's "[json.exception.parse_error.101] " prefix.
    auto bracket = what.find("] ");
    result.error = "not valid JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2));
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

}  // namespace bs
