/*
 * Turns the argument list into a CommandLine or a single error text. The parser builds a table
 * that ties option names to readers or to bool fields of the options being filled, then walks the
 * arguments, looking up one option at a time and storing its value through the table. A reader
 * answers with an empty string when the value is good, otherwise with the words that finish the
 * "expected ..." message. The walk ends at the first error, and rules between options are tested
 * only after a walk without one.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "platform/core/Clock.h"

namespace bs {

namespace {
// The whole text has to be the number: "1.5s" stops at the 's', so the end pointers differ and it
// fails. from_chars also reads "inf" and "nan", which isfinite turns away. On failure `out` may
// already hold a value, so callers read into a local and copy it after their range check.
bool parseFloat(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

// Decimal digits only: " 5" and "0x10" fail because from_chars skips no spaces and stops at the
// 'x'. A number too large for the type fails through result.ec instead of wrapping round.
bool parseUnsigned(const std::string& text, unsigned long long& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

// Splits at the first 'x', so "1280x720x2" fails: "720x2" is not a whole number. The limits are
// tested on the wide type before the cast, so a huge number can't shrink into a valid int, and
// width and height stay untouched on failure.
bool parseWindow(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  unsigned long long w, h;
  if (!parseUnsigned(text.substr(0, x), w) || !parseUnsigned(text.substr(x + 1), h)) return false;
  if (w < 320 || h < 240 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}
}  // namespace

// The defaults and ranges in this text are typed by hand. They repeat the initial values in
// CommandLine.h and the checks in optionTable, so a change there needs one here too.
std::string CommandLine::usage() {
  return R"(Usage: broadside [options]

  --headless                  run without window, graphics or sound (fixed frame time)
  --script FILE               run a scenario script (with --headless); exit 1 when an expectation fails
  --scene N|NAME              start in scene N (0 main menu, 1 level select, 2-8 levels 1-7) or a named scene
  --seed N                    seed the random numbers (default: from the clock)
  --clock ISO                 fix the clock, e.g. 2026-01-01T00:00:00Z
  --data-dir DIR              where saves live (default $BROADSIDE_DATA_DIR, $XDG_DATA_HOME/broadside,
                              or ~/.local/share/broadside)
  --language ru_RU|en_US      the device language used on the first start
  --window WxH                window size (default 1280x720)
  --fullscreen                start in fullscreen (F11 toggles)
  --screenshot FILE           write a PNG of the window and exit
  --screenshot-after SECONDS  real time before the screenshot (default 1)
  --ads house|fail|none       advert provider (default house)
  --services local|offline    game services provider (default local)
  --frame-time SECONDS        game time per frame (headless default 1/60; in a window every
                              drawn frame advances that much: speed = frame time x frame
                              rate, which --verbose prints at exit)
  --autopilot                 a player bot plays through the player's own controls (in a window
                              any key or click hands control back)
  --list-types                print every component type with its fields, as Markdown
  --verbose                   print every line of the debug log (default: only errors)
  --help                      show this text
  --version                   show the version
)";
}

namespace {
// Reads an option's value into the options; returns what was expected, or "" when it is good.
using ValueReader = std::function<std::string(const std::string&)>;

// Every option: those that take a value, and the flags.
struct OptionTable {
  std::map<std::string, ValueReader> withValue;
  // Points straight at the bool fields of the options, so a flag needs no reader.
  std::map<std::string, bool*> flags;
};

// The readers and flag pointers refer to `o` itself, so the table must not be used after `o` is
// gone or has moved. A new option needs its entry here and its line in usage().
OptionTable optionTable(CommandLine& o) {
  // Makes a reader that takes any text, even an empty one: "--script=" sets the option to ""
  // rather than leaving it unset. The captured reference is to the field in `o`, so it stays good
  // after this call returns.
  auto text = [](std::optional<std::string>& slot) {
    return ValueReader([&slot](const std::string& v) {
      slot = v;
      return std::string();
    });
  };
  OptionTable table;
  table.withValue = {
      {"--script", text(o.script)},
      {"--data-dir", text(o.dataDir)},
      {"--screenshot", text(o.screenshot)},
      {"--scene",
       [&](const std::string& v) {
         bool ok = !v.empty() && v.size() <= 64;
         // The cast is needed because isalnum is undefined for a negative char, which a byte
         // outside ASCII can be. Slashes and dots are refused, so the name can't form a path such
         // as "../2".
         for (char c : v) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
         if (!ok) return std::string("a scene number or a name of letters, digits, '-' and '_'");
         o.scene = v;
         return std::string();
       }},
      {"--seed",
       [&](const std::string& v) {
         unsigned long long seed;
         if (!parseUnsigned(v, seed)) return std::string("a whole number of 0 or more");
         o.seed = seed;
         return std::string();
       }},
      {"--clock",
       [&](const std::string& v) {
         // Parsed here only to test it; the text itself is what gets stored.
         if (!Clock::parse(v)) return std::string("a UTC time like 2026-01-01T00:00:00Z");
         o.clock = v;
         return std::string();
       }},
      {"--language",
       [&](const std::string& v) {
         if (v != "ru_RU" && v != "en_US") return std::string("ru_RU or en_US");
         o.language = v;
         return std::string();
       }},
      {"--window",
       [&](const std::string& v) {
         if (!parseWindow(v, o.windowWidth, o.windowHeight)) return std::string("WIDTHxHEIGHT, at least 320x240");
         return std::string();
       }},
      {"--screenshot-after",
       [&](const std::string& v) {
         float seconds;
         if (!parseFloat(v, seconds) || seconds < 0 || seconds > 3600) return std::string("seconds from 0 to 3600");
         o.screenshotAfter = seconds;
         return std::string();
       }},
      {"--ads",
       [&](const std::string& v) {
         if (v != "house" && v != "fail" && v != "none") return std::string("house, fail or none");
         o.ads = v;
         return std::string();
       }},
      {"--services",
       [&](const std::string& v) {
         if (v != "local" && v != "offline") return std::string("local or offline");
         o.services = v;
         return std::string();
       }},
      {"--frame-time",
       [&](const std::string& v) {
         float seconds;
         // "0.001" parses to the same float as 0.001f, so the lower limit itself is accepted.
         if (!parseFloat(v, seconds) || seconds < 0.001f || seconds > 1.0f) {
           return std::string("seconds from 0.001 to 1");
         }
         o.frameTime = seconds;
         return std::string();
       }},
  };
  table.flags = {{"--headless", &o.headless},  {"--fullscreen", &o.fullscreen}, {"--help", &o.help},
                 {"--version", &o.version},    {"--list-types", &o.listTypes},  {"--verbose", &o.verbose},
                 {"--autopilot", &o.autopilot}};
  return table;
}

// Reads the option at arguments[at] (and its value, moving `at` past it when it is the next
// argument); returns the error, or "".
std::string readOption(const OptionTable& table, const std::vector<std::string>& arguments, std::size_t& at) {
  std::string name = arguments[at];
  std::string value;
  bool inlineValue = false;
  // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b".
  if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
    value = name.substr(eq + 1);
    name = name.substr(0, eq);
    inlineValue = true;
  }
  if (auto flag = table.flags.find(name); flag != table.flags.end()) {
    // A flag can only be switched on: "--headless=false" is an error, not a way to turn it off.
    if (inlineValue) return "option " + name + " takes no value";
    *flag->second = true;
    return "";
  }
  auto option = table.withValue.find(name);
  if (option == table.withValue.end()) return "unknown option " + name + " (see --help)";
  if (!inlineValue) {
    if (at + 1 >= arguments.size()) return "option " + name + " needs a value";
    // Moving `at` makes the loop in parse skip the value. The next argument is taken whatever it
    // looks like, so "--seed -5" reaches the seed's reader and is refused with what was expected
    // there.
    value = arguments[++at];
  }
  if (std::string problem = option->second(value); !problem.empty()) {
    return "bad value \"" + value + "\" for " + name + ": expected " + problem;
  }
  return "";
}

// Options that are each good but cannot go together.
std::string combinationProblem(const CommandLine& o) {
  if (o.script && !o.headless) return "option --script needs --headless";
  if (o.screenshot && o.headless) return "option --screenshot needs a window (leave out --headless)";
  return "";
}
}  // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& arguments) {
  Result result;
  const OptionTable table = optionTable(result.options);
  // A repeated option overwrites the earlier one: "--seed 1 --seed 2" leaves 2. After an error the
  // options read before it stay stored, so callers must look at ok() first.
  for (std::size_t at = 0; at < arguments.size() && result.ok(); ++at) result.error = readOption(table, arguments, at);
  // Tested after the walk so that the order of options doesn't matter: --script may come before
  // --headless.
  if (result.ok()) result.error = combinationProblem(result.options);
  return result;
}

}  // namespace bs
