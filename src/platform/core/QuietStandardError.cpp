/*
 * Points the standard error descriptor at /dev/null for the object's lifetime, then restores it.
 * Flushing stderr before each switch keeps buffered text on the side it was written for.
 */
#include "platform/core/QuietStandardError.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace bs {

QuietStandardError::QuietStandardError() {
  std::fflush(stderr);
  int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  saved_ = ::dup(STDERR_FILENO);
  if (saved_ >= 0 && ::dup2(nowhere, STDERR_FILENO) < 0) {
    ::close(saved_);
    saved_ = -1;
  }
  ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace bs
