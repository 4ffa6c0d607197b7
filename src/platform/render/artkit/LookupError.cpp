#include "platform/render/artkit/LookupError.h"

namespace bs {

std::string LookupError::quoted(std::string_view name) {
  if (name.size() <= kShownCharacters) return "\"" + std::string(name) + "\"";
  return "\"" + std::string(name.substr(0, kShownCharacters)) + "...\" (" + std::to_string(name.size()) +
         " characters)";
}

std::string LookupError::unknown(std::string_view kind, std::string_view name) {
  return "unknown " + std::string(kind) + " " + quoted(name);
}

}  // namespace bs
