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
// limit, text with a NUL byte (the parser would stop there and drop the rest), or text that
// is not JSON, gives an error message instead of throwing. A number beyond a double's range
// (1e999) reads as the largest double of its sign, which every 32-bit reader refuses, so it
// costs only its own value rather than the whole text.
JsonParseResult parseJsonText(std::string_view text, std::size_t maxBytes = kJsonMaxBytes,
                              int maxDepth = kJsonMaxDepth);

// parseJsonText for text that must be one object: anything else gives the error
// "expected a JSON object of WHAT, found an array".
JsonParseResult parseJsonObject(std::string_view text, std::string_view what);

// "a number", "a string", "an object"... for error messages.
std::string describeJsonType(const Json& value);

// The value as compact JSON text for messages and display. Never throws: bytes in its
// strings that are not UTF-8 show as U+FFFD. Longer text is cut after maxBytes (never
// inside a character) and ends in "...".
std::string jsonForDisplay(const Json& value, std::size_t maxBytes = std::string::npos);

}  // namespace bs
