#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bs {

// Checks and shortens text from outside without ever splitting a character, and makes it
// safe to quote in a log line.
class Utf8Text {
 public:
  // Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values
  // beyond U+10FFFF).
  static bool valid(std::string_view text);
  // Offset of the first byte that does not start a well-formed character; npos when
  // the whole text is valid.
  static std::size_t firstInvalid(std::string_view text);
  // The longest start of the text of at most maxBytes that ends on a character boundary.
  static std::string_view prefix(std::string_view text, std::size_t maxBytes);
  // The text for a log line: control characters and bytes that are not UTF-8 written as
  // \n, \t or \xNN, a backslash or quote escaped with a backslash, and "..." after the
  // first maxBytes of the text (never inside a character).
  static std::string quotedForLog(std::string_view text, std::size_t maxBytes = 40);
};

}  // namespace bs
