// A plain mutation fuzzer for builds without libFuzzer (the ./test build): every seed input
// once, then mutations of the seeds (and of earlier mutations), for a fixed number of inputs
// or seconds. The same seed gives the same inputs, so a finding is repeated by its number.
//
//   broadside_fuzz --target NAME [--runs N] [--seconds S] [--seed N] [--save-input FILE]
//                  [--verbose] SEED_FILE_OR_FOLDER...
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTargets.h"
#include "platform/core/JsonText.h"
#include "platform/core/Random.h"

// Where the sanitizers write their reports, when the process's stderr is silenced.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestInput = 1u << 20;  // bytes; the game's own limit for JSON text

// Pieces the game's inputs are made of, and values at the edges of what they may hold.
const char* const kTokens[] = {
    "{", "}", "[", "]", "\"", ",", ":", "null", "true", "false", "0", "-0", "1e999", "-1e309", "1e-400",
    "2147483648", "-2147483649", "4294967296", "18446744073709551616", "3.5e38", "1e19", "nan", "\\u0000",
    "\\ud800", "\xff", "\xc3", "\xe2\x82", "\x00", "\n", "\r\n", "\t", "#", "$x", "[99999]", "[-1]", ".", "..",
    "/", "./", "../", "\"template\"", "\"children\"", "\"components\"", "\"type\"", "\"name\"", "\"tag\"",
    "load 2", "load demo", "frames 1e19", "run 1e6", "seed 1e300", "set ", "expect ", "call ", "click ",
    "slide ", "place tag:Player ", "keep x ", "print ", "pref set ResourceOne ", "profile set plObjResGold ",
    "clock +1e300h", "rolls 1e300", "contains", "==", "Languages/../../", "ResourceOne", "plObjPosition",
};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class Mutator {
 public:
  Mutator(std::uint64_t seed, std::vector<std::string> seeds) : random_(seed), seeds_(std::move(seeds)) {}

  std::string next() {
    // Half the time build on an earlier mutation, so changes pile up.
    std::string input = (!recent_.empty() && random_.range(0, 2) == 0)
                            ? recent_[static_cast<std::size_t>(random_.range(0, static_cast<int>(recent_.size())))]
                            : pick();
    // JSON inputs are mostly changed as JSON, so they get past the parser to what reads them.
    bs::JsonParseResult json = random_.range(0, 4) != 0 ? bs::parseJsonText(input) : bs::JsonParseResult{};
    if (json.ok() && !json.value.is_null()) {
      int edits = 1 << random_.range(0, 3);
      for (int i = 0; i < edits; ++i) mutateJson(json.value);
      input = json.value.dump(-1, ' ', false, bs::Json::error_handler_t::replace);
      if (random_.range(0, 4) == 0) mutate(input);
    } else {
      int edits = 1 << random_.range(0, 4);
      for (int i = 0; i < edits; ++i) mutate(input);
    }
    if (input.size() > kLargestInput) input.resize(kLargestInput);
    if (recent_.size() < 64) recent_.push_back(input);
    else recent_[static_cast<std::size_t>(random_.range(0, 64))] = input;
    return input;
  }

 private:
  const std::string& pick() { return seeds_[static_cast<std::size_t>(random_.range(0, static_cast<int>(seeds_.size())))]; }
  std::size_t at(const std::string& text) { return static_cast<std::size_t>(random_.range(0, static_cast<int>(text.size()) + 1)); }

  // A node of the tree, chosen by walking down from the root a random number of steps.
  bs::Json& someNode(bs::Json& root) {
    bs::Json* node = &root;
    for (int depth = random_.range(0, 12); depth > 0 && (node->is_object() || node->is_array()) && !node->empty(); --depth) {
      std::size_t index = static_cast<std::size_t>(random_.range(0, static_cast<int>(node->size())));
      node = node->is_array() ? &(*node)[index] : &std::next(node->begin(), static_cast<std::ptrdiff_t>(index)).value();
    }
    return *node;
  }

  bs::Json edgeValue() {
    switch (random_.range(0, 16)) {
      case 0: return 1e300;
      case 1: return -3.5e38;
      case 2: return 2147483648LL;
      case 3: return -1;
      case 4: return 0;
      case 5: return 1e-30;
      case 6: return "";
      case 7: return "/../..";
      case 8: return std::string(5000, 'x');
      case 9: return nullptr;
      case 10: return true;
      case 11: return bs::Json::object();
      case 12: return bs::Json::array();
      case 13: return bs::Json::array({1e300, -1e300, 0});
      case 14: return "Player";
      default: return 99999999;
    }
  }

  void mutateJson(bs::Json& root) {
    bs::Json& node = someNode(root);
    switch (random_.range(0, 6)) {
      case 0:
      case 1:
        node = edgeValue();
        break;
      case 2:  // drop a member or an entry
        if (node.is_object() && !node.empty()) {
          node.erase(std::next(node.begin(), random_.range(0, static_cast<int>(node.size()))).key());
        } else if (node.is_array() && !node.empty()) {
          node.erase(static_cast<std::size_t>(random_.range(0, static_cast<int>(node.size()))));
        }
        break;
      case 3:  // repeat an entry, many times now and then
        if (node.is_array() && !node.empty()) {
          bs::Json entry = node[static_cast<std::size_t>(random_.range(0, static_cast<int>(node.size())))];
          for (int copies = random_.range(0, 3) == 0 ? 50 : 1; copies > 0; --copies) node.push_back(entry);
        }
        break;
      case 4: {  // a part of the tree copied to another place
        bs::Json copy = someNode(root);
        bs::Json& target = someNode(root);
        if (&target != &root || copy.is_object()) target = std::move(copy);
        break;
      }
      default:  // a member from another seed's objects, under a name the readers know
        if (node.is_object()) {
          static const char* kKeys[] = {"template", "children", "components", "type", "tag", "active", "position",
                                        "scale", "name", "target", "operation"};
          bs::Json other = bs::parseJsonText(pick()).value;
          node[kKeys[random_.range(0, static_cast<int>(std::size(kKeys)))]] =
              other.is_null() ? edgeValue() : someNode(other);
        }
        break;
    }
  }

  void mutate(std::string& text) {
    switch (random_.range(0, 8)) {
      case 0:  // flip a bit
        if (!text.empty()) text[at(text) % text.size()] ^= static_cast<char>(1 << random_.range(0, 8));
        break;
      case 1:  // any byte
        if (!text.empty()) text[at(text) % text.size()] = static_cast<char>(random_.range(0, 256));
        break;
      case 2:  // insert a token
        {
          const char* token = kTokens[random_.range(0, static_cast<int>(std::size(kTokens)))];
          text.insert(at(text), token, std::max<std::size_t>(1, std::char_traits<char>::length(token)));
        }
        break;
      case 3: {  // delete a stretch
        std::size_t from = at(text);
        text.erase(from, static_cast<std::size_t>(random_.range(1, 64)));
        break;
      }
      case 4: {  // repeat a stretch
        std::size_t from = at(text);
        std::string piece = text.substr(from, static_cast<std::size_t>(random_.range(1, 256)));
        text.insert(at(text), piece);
        break;
      }
      case 5: {  // a stretch of another seed
        const std::string& other = pick();
        std::size_t from = at(other);
        text.insert(at(text), other.substr(from, static_cast<std::size_t>(random_.range(1, 512))));
        break;
      }
      case 6:  // cut the end off
        text.resize(at(text));
        break;
      default: {  // replace a number with an edge value
        std::size_t digit = text.find_first_of("0123456789", at(text));
        if (digit == std::string::npos) break;
        std::size_t end = text.find_first_not_of("0123456789.eE+-", digit);
        const char* edges[] = {"1e999", "-1e999", "2147483648", "1e19", "3.5e38", "-0", "0.000001", "99999999"};
        text.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                     edges[random_.range(0, static_cast<int>(std::size(edges)))]);
        break;
      }
    }
  }

  bs::Random random_;
  std::vector<std::string> seeds_;
  std::vector<std::string> recent_;
};

int usage(const char* why) {
  std::fprintf(stderr, "broadside_fuzz: %s\nusage: broadside_fuzz --target NAME [--runs N] [--seconds S] [--seed N] "
                       "[--save-input FILE] [--verbose] SEED_FILE_OR_FOLDER...\ntargets:", why);
  for (const bs::fuzz::FuzzTarget& target : bs::fuzz::fuzzTargets()) std::fprintf(stderr, " %s", target.name);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bs::fuzz::FuzzTarget* target = nullptr;
  long long runs = 1000;
  double seconds = 0;  // 0: no time limit
  std::uint64_t seed = 1;
  std::string saveInput;
  bool verbose = false;
  std::vector<fs::path> seedPaths;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) std::exit(usage(("option " + argument + " needs a value").c_str()));
      return argv[++i];
    };
    if (argument == "--target") {
      target = bs::fuzz::findFuzzTarget(value());
      if (!target) return usage("no such target");
    } else if (argument == "--runs") {
      runs = std::atoll(value().c_str());
    } else if (argument == "--seconds") {
      seconds = std::atof(value().c_str());
    } else if (argument == "--seed") {
      seed = std::strtoull(value().c_str(), nullptr, 10);
    } else if (argument == "--save-input") {
      saveInput = value();
    } else if (argument == "--verbose") {
      verbose = true;
      setenv("BROADSIDE_FUZZ_VERBOSE", "1", 1);
    } else if (argument.rfind("--", 0) == 0) {
      return usage(("unknown option " + argument).c_str());
    } else {
      seedPaths.emplace_back(argument);
    }
  }
  if (!target) return usage("no --target given");

  std::vector<std::string> seeds;
  for (const fs::path& path : seedPaths) {
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
      for (const auto& entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());  // the same order everywhere, for repeatable runs
    } else {
      files.push_back(path);
    }
    for (const fs::path& file : files) seeds.push_back(readFile(file));
  }
  if (seeds.empty()) seeds.emplace_back();

  // What the game prints for each input is noise here; the sanitizers keep the real stderr.
  int report = dup(2);
  FILE* out = fdopen(report, "w");
  if (!verbose) {
    if (__sanitizer_set_report_fd) __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(report)));
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    dup2(devNull, 2);
    close(devNull);
  }

  auto started = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  Mutator mutator(seed, seeds);
  long long count = 0;
  auto runOne = [&](const std::string& input) {
    if (!saveInput.empty()) {
      std::ofstream file(saveInput, std::ios::binary | std::ios::trunc);
      file.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    ++count;
    target->run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  };
  for (const std::string& input : seeds) runOne(input);
  while (count < runs && (seconds <= 0 || elapsed() < seconds)) runOne(mutator.next());
  bs::fuzz::shutDownFuzzGame();
  std::fprintf(out, "%s: %lld inputs (%zu seeds) in %.1f s, no findings (seed %llu)\n", target->name, count,
               seeds.size(), elapsed(), static_cast<unsigned long long>(seed));
  std::fclose(out);
  return 0;
}
