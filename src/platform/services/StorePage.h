#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bs {

class Log;

// Opens the store page of another game in the platform's browser or store. Only https
// addresses are opened, through SDL's URL opener (which starts the desktop's handler
// directly, never through a shell); a refusal or a failure is logged and the game goes on.
class StorePage {
 public:
  // Opens an address; gives 0 on success, as SDL_OpenURL does.
  using Opener = std::function<int(const char* address)>;

  // Through SDL. For a window.
  static StorePage throughSdl(Log& log);
  // Only writes what it would open. For headless runs.
  static StorePage loggedOnly(Log& log);
  StorePage(Log& log, Opener opener) : log_(&log), opener_(std::move(opener)) {}

  // True when the address was handed to the platform.
  bool open(std::string_view address) const;

  // "https://" followed by a host, no spaces or control characters, at most 2048 bytes.
  // Empty when the address may be opened, else why not.
  static std::string check(std::string_view address);

 private:
  Log* log_;
  Opener opener_;  // empty: log only
};

}  // namespace bs
