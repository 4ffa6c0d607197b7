/*
 * Walks text one UTF-8 character at a time to validate it, cut it or escape it for a log line.
 * characterLength makes the decision for all three walks: a positive length is the step to the
 * next character, and 0 marks a byte that starts none. Validation stops at such a byte, while
 * cutting and escaping treat it as a single unit and go on.
 */
#include "platform/core/Utf8Text.h"

namespace bs {

namespace {
// Length of the well-formed character starting at `at`, or 0 when there is none.
std::size_t characterLength(std::string_view text, std::size_t at) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the
  // comparisons below.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80;  // bounds of the second byte, which rule out overlong forms,
  unsigned char high = 0xBF;  // surrogates and code points past U+10FFFF
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 a lower second byte would encode something below U+0800, which fits in two bytes.
    // After 0xED a higher one would reach the surrogates from U+D800.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // After 0xF0 a lower second byte would encode something below U+10000, and after 0xF4 a higher
    // one would pass U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A character cut off by the end of the text counts as malformed. This test must come before the
  // reads of the following bytes.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = at + 2; i < at + length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Writes two hex digits at all times, so byte 0x1B becomes \x1b.
void appendEscapedByte(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}
}  // namespace

std::size_t Utf8Text::firstInvalid(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = characterLength(text, at);
    if (length == 0) return at;
    at += length;
  }
  return std::string_view::npos;
}

bool Utf8Text::valid(std::string_view text) { return firstInvalid(text) == std::string_view::npos; }

// The result is a view into the caller's text and must not outlive it.
std::string_view Utf8Text::prefix(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t length = characterLength(text, end);
    if (length == 0) length = 1;  // a stray byte counts as one
    // A character that would cross the limit is left out whole. With a limit of 2, an "a" followed
    // by a two-byte character gives just "a".
    if (end + length > maxBytes) break;
    end += length;
  }
  return text.substr(0, end);
}

std::string Utf8Text::quotedForLog(std::string_view text, std::size_t maxBytes) {
  std::string out;
  std::size_t at = 0;
  // The limit counts bytes of the input, so the escaped result can be several times longer than
  // maxBytes.
  while (at < text.size() && at < maxBytes) {
    unsigned char byte = static_cast<unsigned char>(text[at]);
    std::size_t length = characterLength(text, at);
    if (length == 0) {
      appendEscapedByte(out, byte);
      ++at;
      continue;
    }
    if (at + length > maxBytes) break;
    // U+0080 to U+009F are control characters too (some terminals act on them).
    bool c1Control = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
    if (c1Control) {
      appendEscapedByte(out, byte);
      appendEscapedByte(out, static_cast<unsigned char>(text[at + 1]));
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\t') {
      // Escaping the backslash itself keeps a real newline distinct from a backslash followed by n
      // in the text.
      out += "\\t";
    } else if (byte == '\\' || byte == '"') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte < 0x20 || byte == 0x7F) {
      appendEscapedByte(out, byte);
    } else {
      out.append(text.substr(at, length));
    }
    at += length;
  }
  // Both ways of stopping early leave at short of the end, so the dots appear exactly when
  // something was cut.
  if (at < text.size()) out += "...";
  return out;
}

}  // namespace bs
