#include "platform/render/artkit/LookupError.h"

namespace bs {

std::string LookupError::quoted(std::string_view name) {
  // Built by appending: GCC 12 warns falsely about "..." + std::string at -O2.
  std::string text = "\"";
  text.append(name.substr(0, kShownCharacters));
  if (name.size() <= kShownCharacters) return text.append("\"");
  return text.append("...\" (").append(std::to_string(name.size())).append(" characters)");
}

std::string LookupError::unknown(std::string_view kind, std::string_view name) {
  std::string text = "unknown ";
  return text.append(kind).append(" ").append(quoted(name));
}

}  // namespace bs
