#pragma once

#include <string>
#include <string_view>

namespace bs {

// Messages for names from outside that the kits do not know.
class LookupError {
 public:
  // The name in quotes, cut short when it is long so a runaway one keeps the message readable.
  static std::string quoted(std::string_view name);
  // "unknown model "ship_blue"".
  static std::string unknown(std::string_view kind, std::string_view name);

  static constexpr std::size_t kShownCharacters = 64;
};

}  // namespace bs
