#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace bs {

// The debug log: plain lines, ordinary or error. Lines are kept in memory (the most recent
// ones) so tests and scripts can read them, and echoed to stderr as far as told: the game
// echoes only errors unless run with --verbose.
class Log {
 public:
  enum class Level { Ordinary, Error };
  struct Line {
    Level level;
    std::string text;
  };

  void info(std::string text);
  void error(std::string text);

  const std::deque<Line>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  // All kept lines joined with newlines, errors prefixed "error: ".
  std::string text() const;
  std::size_t errorCount() const { return errorCount_; }
  void clear();
  enum class Echo { None, Errors, All };
  void setEcho(bool echo) { echo_ = echo ? Echo::All : Echo::None; }
  void setEcho(Echo echo) { echo_ = echo; }

  // Oldest lines are dropped beyond this many.
  static constexpr std::size_t kKeptLines = 20000;

 private:
  void add(Level level, std::string text);

  std::deque<Line> lines_;
  std::size_t errorCount_ = 0;
  Echo echo_ = Echo::All;
};

}  // namespace bs
