#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bs {

// The game's command line. Parsing never exits: a bad option or value gives an error
// naming it, and the caller exits with status 2.
struct CommandLine {
  bool headless = false;
  std::optional<std::string> script;      // --script FILE
  std::optional<std::string> scene;       // --scene N or NAME
  std::optional<unsigned long long> seed;  // --seed N
  std::optional<std::string> clock;       // --clock 2026-01-01T00:00:00Z
  std::optional<std::string> dataDir;     // --data-dir DIR
  std::optional<std::string> language;    // --language ru_RU|en_US
  int windowWidth = 1280;                 // --window WxH
  int windowHeight = 720;
  bool fullscreen = false;
  std::optional<std::string> screenshot;  // --screenshot FILE
  float screenshotAfter = 1.0f;           // --screenshot-after SECONDS, 0 to 3600
  std::string ads = "house";              // --ads house|fail|none
  std::string services = "local";         // --services local|offline
  std::optional<float> frameTime;         // --frame-time SECONDS, 0.001 to 1
  bool help = false;
  bool version = false;
  bool listTypes = false;                 // --list-types: the scene reference as Markdown
  bool autopilot = false;                 // --autopilot: the player bot plays
  bool verbose = false;                   // --verbose: every log line on stderr, not only errors

  struct Result;
  static Result parse(const std::vector<std::string>& arguments);
  static std::string usage();
};

struct CommandLine::Result {
  CommandLine options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};

}  // namespace bs
