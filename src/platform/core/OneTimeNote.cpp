/*
 * Passes the first text to the log and ignores later calls.
 */
#include "platform/core/OneTimeNote.h"

#include "platform/core/Log.h"

namespace bs {

void OneTimeNote::write(Log& log, const std::string& text) {
  if (written_) return;
  written_ = true;
  log.info(text);
}

}  // namespace bs
