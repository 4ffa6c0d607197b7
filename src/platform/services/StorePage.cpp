/*
 * Checks a store page address and passes it to an opener, logging how it went. open() runs check()
 * first, so the opener gets only addresses that passed.
 */
#include "platform/services/StorePage.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace bs {

namespace {
constexpr std::string_view kScheme = "https://";
constexpr std::size_t kLongestAddress = 2048;  // bytes
}  // namespace

StorePage StorePage::throughSdl(Log& log) {
  return StorePage(log, [](const char* address) { return SDL_OpenURL(address); });
}

StorePage StorePage::loggedOnly(Log& log) { return StorePage(log, Opener()); }

std::string StorePage::check(std::string_view address) {
  if (address.size() > kLongestAddress) return "longer than " + std::to_string(kLongestAddress) + " bytes";
  if (address.substr(0, kScheme.size()) != kScheme) return "not an https:// address";
  for (char c : address) {
    // Where char is signed, bytes above 0x7f would be negative and fall under the 0x20 test; the
    // cast lets them pass.
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return "it holds a space or a control character";
  }
  std::string_view rest = address.substr(kScheme.size());
  // Without a separator the whole rest is the host; a rest of "/x" gives an empty one and is
  // refused.
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty()) return "it names no host";
  return "";
}

bool StorePage::open(std::string_view address) const {
  std::string text(address);
  if (std::string problem = check(address); !problem.empty()) {
    log_->error("store page \"" + text + "\" not opened: " + problem);
    return false;
  }
  if (!opener_) {
    log_->info("store page " + text + " (not opened without a window)");
    return false;
  }
  // Clears any older SDL message so that the one read after a failure belongs to this call.
  SDL_ClearError();
  if (opener_(text.c_str()) != 0) {
    std::string why = SDL_GetError();
    log_->error("store page " + text + " could not be opened" + (why.empty() ? "" : ": " + why));
    return false;
  }
  log_->info("store page " + text + " opened");
  return true;
}

}  // namespace bs
