#pragma once

#include <string>

namespace bs {

class Log;

// A log line written once per owner: the note for a missing scene reference that would
// otherwise repeat every frame.
class OneTimeNote {
 public:
  void write(Log& log, const std::string& text);
  bool written() const { return written_; }

 private:
  bool written_ = false;
};

}  // namespace bs
