/*
 * Keeps log lines in a bounded queue and echoes them to stderr as the echo setting allows. Both
 * writers go through add, which counts, echoes and then stores. The readers walk the stored lines
 * only, while errorCount_ still includes errors whose lines have been dropped.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace bs {

void Log::info(std::string text) { add(Level::Ordinary, std::move(text)); }

void Log::error(std::string text) { add(Level::Error, std::move(text)); }

void Log::add(Level level, std::string text) {
  if (level == Level::Error) ++errorCount_;
  if (echo_ == Echo::All || (echo_ == Echo::Errors && level == Level::Error)) {
    std::fprintf(stderr, "%s%s\n", level == Level::Error ? "error: " : "", text.c_str());
  }
  // Moving text comes last because the echo above still reads it.
  lines_.push_back({level, std::move(text)});
  if (lines_.size() > kKeptLines) lines_.pop_front();
}

bool Log::contains(std::string_view fragment) const {
  for (const Line& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string Log::text() const {
  std::string all;
  for (const Line& line : lines_) {
    if (!all.empty()) all += '\n';
    if (line.level == Level::Error) all += "error: ";
    all += line.text;
  }
  return all;
}

void Log::clear() {
  lines_.clear();
  errorCount_ = 0;
}

}  // namespace bs
