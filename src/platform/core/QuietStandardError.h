#pragma once

namespace bs {

// Holds back what system libraries print straight to the standard error stream while it
// lives (a sound driver probing for cards, a display library looking for its socket), so
// the game's own one-line message is what a player reads. The game's log is unaffected:
// it reports what failed once the library call has returned.
class QuietStandardError {
 public:
  QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError();

 private:
  int saved_ = -1;
};

}  // namespace bs
