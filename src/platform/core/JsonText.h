#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bs {

using Json = nlohmann::ordered_json;

// Outside text is parsed only within these limits.
constexpr std::size_t kJsonMaxBytes = 1 << 20;  // bytes of text
constexpr int kJsonMaxDepth = 64;               // nested arrays and objects

struct JsonParseResult {
  Json value;
  std::string error;  // empty when the text parsed
  bool ok() const { return error.empty(); }
};

// Parses text from outside (files, stored values, scripts). Text over the size or nesting
// limit, or text that is not JSON, gives an error message instead of throwing.
JsonParseResult parseJsonText(std::string_view text, std::size_t maxBytes = kJsonMaxBytes,
                              int maxDepth = kJsonMaxDepth);

// "a number", "a string", "an object"... for error messages.
std::string describeJsonType(const Json& value);

}  // namespace bs
