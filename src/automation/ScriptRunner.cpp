/*
 * Runs a scenario script line by line against a live game: a line is split into words, matched to
 * a form in the command table and handed to that form's method. Dotted names go through one walk,
 * which starts at an object or component and ends on an object, a component or a JSON value.
 * Commands share the kept values, the raw text of the current line and the position used in
 * messages. Errors are thrown as ScriptFailure and become the exit status in runText: 1 when a
 * check fails or the game quits or fails under it, 2 when a line cannot be carried out.
 */
#include "automation/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "automation/ObjectProperty.h"
#include "automation/ScriptArithmetic.h"
#include "platform/audio/AudioService.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Utf8Text.h"
#include "platform/scene/Engine.h"
#include "platform/services/GameServices.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Slider.h"
#include "profile/Profile.h"
#include "profile/ProfileField.h"

namespace bs {

namespace {

// Most frames one command may run: about 19 days of game at 60 frames a second.
constexpr double kMostFrames = 1e8;

// Unwinds from any depth of a command back to runText. It has no base class, so the handlers for
// std::exception and std::invalid_argument further down let it pass.
struct ScriptFailure {
  int status;
  std::string message;  // with the file and line
  bool missing = false;  // a lookup found nothing (see ScriptRunner::missing)
  std::string reason;    // the message without the file and line
};

// The words that split a check into its query and its value. An operator added here needs a branch
// in holds too, since the last case there treats whatever is left as >=.
constexpr const char* kOperators[] = {"==", "!=", "<", "<=", ">", ">=", "contains", "!contains"};

// "TYPE[2]" -> ("TYPE", 2); "TYPE" -> ("TYPE", 0); -1 index for a bad bracket.
std::pair<std::string, int> splitIndex(const std::string& segment) {
  auto open = segment.find('[');
  if (open == std::string::npos) return {segment, 0};
  // Refuses brackets with nothing between them: "A[]" has open 1 and size 3, and 3 > 2; "A[2]" has
  // size 4, and 3 > 3 is false, so it goes on.
  if (segment.back() != ']' || open + 2 > segment.size() - 1) return {segment, -1};
  std::string digits = segment.substr(open + 1, segment.size() - open - 2);
  // Six digits at most keep std::stoi within int, and the digit test refuses the signs and blanks
  // that stoi would accept.
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return {segment, -1};
  }
  return {segment.substr(0, open), std::stoi(digits)};
}

// Splits a name at the dots outside brackets: "A.b[1].x" gives "A", "b[1]" and "x". There is at
// least one part, even for empty text, so callers read the first and last without a check.
std::vector<std::string> splitDots(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  for (char c : text) {
    if (c == '[') ++depth;
    if (c == ']') --depth;
    if (c == '.' && depth == 0) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// The text a value is printed and compared as. Strings lose their quotes, and floats go through
// formatNumber like the results of script arithmetic, so both are written alike.
std::string jsonText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_null()) return "null";
  if (value.is_number_float()) return formatNumber(value.get<double>());
  return jsonForDisplay(value);
}

// pointFromText reads this form back, so a kept position can be one end of a distance.
std::string positionText(Vector3 p) {
  return "(" + formatNumber(p.x) + ", " + formatNumber(p.y) + ", " + formatNumber(p.z) + ")";
}

// A script word as a JSON value for `set`: numbers, true/false/null, JSON lists and
// objects, anything else a string.
Json jsonOf(const std::string& word) {
  if (word == "true") return true;
  if (word == "false") return false;
  if (word == "null") return nullptr;
  ScriptValue value = ScriptValue::of(word);
  if (value.number) {
    // Without a point or exponent the number becomes a JSON integer, so "3" is an integer and
    // "3.0" a float. The limit lies just below 2^53 (about 9.007e15), up to which a double holds
    // each whole number exactly, so the cast loses nothing.
    if (word.find_first_of(".eE") == std::string::npos && std::fabs(*value.number) < 9e15) {
      return static_cast<long long>(*value.number);
    }
    return *value.number;
  }
  if (!word.empty() && (word[0] == '[' || word[0] == '{')) {
    // Text that opens like JSON but does not parse falls through and stays a plain string.
    JsonParseResult parsed = parseJsonText(word);
    if (parsed.ok()) return parsed.value;
  }
  return word;
}

// "(1, 2, 3)" as queries show points, or "[1, 2, 3]" as JSON writes them.
std::optional<Vector3> pointFromText(const std::string& text) {
  // The size is tested first: front and back need a character, and the substr below takes two
  // away.
  if (text.size() < 2 || !((text.front() == '(' && text.back() == ')') || (text.front() == '[' && text.back() == ']'))) {
    return std::nullopt;
  }
  std::vector<double> numbers;
  std::istringstream parts(text.substr(1, text.size() - 2));
  std::string part;
  while (std::getline(parts, part, ',')) {
    std::size_t first = part.find_first_not_of(' ');
    std::size_t last = part.find_last_not_of(' ');
    ScriptValue value = ScriptValue::of(first == std::string::npos ? "" : part.substr(first, last - first + 1));
    // No error, so the caller can still read the text as something else, such as a name to walk.
    if (!value.number) return std::nullopt;
    numbers.push_back(*value.number);
  }
  if (numbers.size() != 3) return std::nullopt;
  return Vector3{static_cast<float>(numbers[0]), static_cast<float>(numbers[1]), static_cast<float>(numbers[2])};
}

// For messages: the words from `begin` up to but not including `end`, one space apart. Quotes and
// the line's own spacing do not come back.
std::string joinWords(const std::vector<std::string>& words, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t at = begin; at < end; ++at) out += (at == begin ? "" : " ") + words[at];
  return out;
}

// The counts include the command word itself, so `load N` has 2 as both least and most.
bool fits(const ScriptRunner::Command& form, const std::vector<std::string>& words) {
  return words.size() >= form.leastWords && words.size() <= form.mostWords;
}

// A form told by a keyword takes only a line that fits it whole, so `place X rotation 1 2`
// is a place at a bad position.
bool takes(const ScriptRunner::Command& form, const std::vector<std::string>& words) {
  if (form.name != words[0]) return false;
  // Without a keyword the name is enough, and a wrong number of words is left for command to
  // report with the form's text. With one, fits runs first and so keeps keywordAt inside the line.
  return form.keyword.empty() || (fits(form, words) && words[form.keywordAt] == form.keyword);
}

// "pref set KEY TEXT, pref get KEY or pref delete KEY"
std::string alternatives(std::span<const ScriptRunner::Command> forms) {
  std::string text;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    text += i == 0 ? "" : i + 1 == forms.size() ? " or " : ", ";
    text += forms[i].form;
  }
  return text;
}

// The text of a line after its first `count` words, as written.
std::string textAfterWords(const std::string& line, int count) {
  // Steps over words as splitScriptWords does, but on the raw text: for `pref set "a b" x # y` and
  // a count of 3 the result is `x # y`. Once the line runs out `at` is npos and the result is
  // empty.
  std::size_t at = 0;
  for (int word = 0; word < count && at != std::string::npos; ++word) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    if (line[at] == '"') {
      // A quoted word ends at its closing quote, spaces inside it included.
      for (++at; at < line.size() && line[at] != '"'; ++at) {
        // A backslash takes the next character along, so an escaped quote does not end the word.
        if (line[at] == '\\') ++at;
      }
      at = at < line.size() ? at + 1 : std::string::npos;
      continue;
    }
    at = line.find_first_of(" \t", at);
  }
  if (at != std::string::npos) at = line.find_first_not_of(" \t", at);
  return at == std::string::npos ? "" : line.substr(at);
}

// The widget a click or slide names: the component the walk landed on, else its object's.
template <class Widget>
Widget* widgetOn(Component* component, SceneObject* object) {
  // The cast of a null component gives null, so a target that is just an object goes straight to
  // the lookup on the object.
  Widget* widget = dynamic_cast<Widget*>(component);
  if (!widget && object) widget = object->getComponent<Widget>();
  return widget;
}

// The first component of the object with a field of that name; `owner` is set to it.
const FieldInfo* fieldOnAnyComponent(const SceneObject& object, const std::string& fieldName, Component*& owner) {
  // Goes in the object's own component order, so of two components with such a field the earlier
  // one wins. `owner` is left as it was when none has it.
  for (const auto& candidate : object.components()) {
    if (const FieldInfo* field = candidate->typeInfo() ? candidate->typeInfo()->field(fieldName) : nullptr) {
      owner = candidate.get();
      return field;
    }
  }
  return nullptr;
}

std::string lastLines(const std::string& text, int count) {
  // Steps back over `count` newlines, a closing one included: for the lines a, b and c, each ended
  // by a newline, a count of 2 leaves just c after the dots. Text with fewer newlines comes back
  // whole.
  std::size_t at = text.size();
  for (int i = 0; i < count && at != std::string::npos && at > 0; ++i) at = text.rfind('\n', at - 1);
  if (at == std::string::npos || at == 0) return text;
  return "..." + text.substr(at);
}

}  // namespace

// Blanks separate words, and a # where a word would begin ends the line; inside a word, as in a#b,
// it is an ordinary character. A quote opens a quoted word only at the start of a word, and ""
// counts as a word of its own. Throws std::invalid_argument when a quote is left open.
std::vector<std::string> splitScriptWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    if (line[i] == '#') break;  // a comment to the end of the line
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          char e = line[i++];
          // \n and \t become a newline and a tab; any other escaped character stands for itself,
          // which is how a quote or a backslash gets into a quoted word.
          word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          word += c;
        }
      }
      if (!closed) throw std::invalid_argument("unclosed quote");
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

ScriptRunner::ScriptRunner(ScriptHost host) : host_(std::move(host)) {}

// Answers go to both output_ and stdout, in the same order; failures go to stderr instead.
void ScriptRunner::emit(const std::string& text) {
  output_.push_back(text);
  std::printf("%s\n", text.c_str());
  // At once, so a program reading the output sees each line when it happens.
  std::fflush(stdout);
}

// Ends the command by throwing, so the code after a check can rely on it having held.
void ScriptRunner::fail(int status, const std::string& message) const {
  throw ScriptFailure{status, file_ + ":" + std::to_string(line_) + ": " + message, false, message};
}

// For a lookup that found nothing at this moment. wait-until goes on waiting after it and exists
// answers false, so a name that can never be right must go through fail instead, or a wait would
// run to its limit before telling.
void ScriptRunner::missing(const std::string& message) const {
  throw ScriptFailure{2, file_ + ":" + std::to_string(line_) + ": " + message, true, message};
}

int ScriptRunner::runFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read the script\n", path.c_str());
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return runText(text.str(), path);
}

// The line count starts again with each text, but kept values and output are not cleared, so a
// second script on the same runner sees what the first one kept.
int ScriptRunner::runText(const std::string& text, const std::string& fileLabel) {
  file_ = fileLabel;
  std::istringstream lines(text);
  std::string line;
  line_ = 0;
  try {
    while (std::getline(lines, line)) {
      ++line_;
      // In a file with CRLF line ends the '\r' would otherwise become part of the text that `pref
      // set` takes from the raw line.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      runLine(line);
      if (host_.engine.quitRequested()) {
        // Lines after the game quit cannot run: a check among them would pass unseen.
        while (std::getline(lines, line)) {
          ++line_;
          std::size_t start = line.find_first_not_of(" \t\r");
          // Blank and comment lines may follow the quit. The count goes on, so the message names
          // the first line that was left out.
          if (start != std::string::npos && line[start] != '#') fail(1, "the game quit before this line could run");
        }
        break;
      }
    }
  } catch (const ScriptFailure& failure) {
    std::fprintf(stderr, "%s\n", failure.message.c_str());
    return failure.status;
  }
  return 0;
}

void ScriptRunner::runLine(const std::string& line) {
  std::vector<std::string> words;
  try {
    words = splitScriptWords(line);
  } catch (const std::invalid_argument& problem) {
    // The splitter knows nothing of files or lines; fail puts the position in front of its
    // message.
    fail(2, problem.what());
  }
  if (words.empty()) return;
  // The words have lost quotes, spacing and comments, so the raw line is kept for `pref set`.
  text_ = line;
  command(words);
}

// Replaces a word that is wholly `$NAME` by the text kept under NAME. A lone $ and a $ further
// inside a word stay as written, and the kept text is not searched for names again.
std::string ScriptRunner::substitute(const std::string& word) const {
  if (word.size() > 1 && word[0] == '$') {
    auto found = kept_.find(word.substr(1));
    if (found == kept_.end()) fail(2, "nothing kept under " + word.substr(1));
    return found->second.text;
  }
  return word;
}

// Stops quietly when the game quits; it is runText that fails if the script still has lines to
// run.
void ScriptRunner::runFrames(long long count) {
  for (long long i = 0; i < count && !host_.engine.quitRequested(); ++i) host_.frame();
}

// The first form that takes a line runs it, so place's rotation form stands before the plain
// one. tests/automation/ScriptCommandListTest holds the README's block to this table.
std::span<const ScriptRunner::Command> ScriptRunner::commands() {
  using S = ScriptRunner;
  constexpr std::size_t kAny = Command::kAnyNumber;
  // The tables are static because the returned span, and the subcommand spans inside it, just
  // point at them.
  static constexpr Command kPref[] = {
      {"set", "pref set KEY TEXT", 3, kAny, &S::prefSet},
      {"get", "pref get KEY", 3, 3, &S::prefGet},
      {"delete", "pref delete KEY", 3, 3, &S::prefDelete},
  };
  static constexpr Command kProfile[] = {
      {"set", "profile set FIELD VALUE", 4, kAny, &S::profileSet},
      {"get", "profile get FIELD", 3, 3, &S::profileGet},
  };
  // Word counts include the command word. `expect` has no upper count because its query may be a
  // call with arguments and its value may be arithmetic. For pref and profile, the count and
  // method given here belong to the check they share, and each subcommand brings its own.
  static constexpr Command kCommands[] = {
      {"seed", "seed N", 2, 2, &S::seed},
      {"clock", "clock ISO-TIME or clock +HOURSh", 2, 2, &S::clock},
      {"system-language", "system-language CODE", 2, 2, &S::systemLanguage},
      {.name = "pref", .leastWords = 3, .run = &S::requirePreferences, .subcommands = kPref},
      {.name = "profile", .leastWords = 3, .run = &S::requireProfileField, .subcommands = kProfile},
      {"sign-in", "sign-in", 1, 1, &S::signIn},
      {"rolls", "rolls VALUE...", 2, kAny, &S::rolls},
      {"load", "load N", 2, 2, &S::load},
      {"frames", "frames N", 2, 2, &S::frames},
      {"run", "run SECONDS", 2, 2, &S::runSeconds},
      {"call", "call TYPE.Operation [VALUE...]", 2, kAny, &S::call},
      {"click", "click TYPE.field", 2, 2, &S::click},
      {"slide", "slide TYPE.field VALUE", 3, 3, &S::slide},
      {"set", "set TYPE.field VALUE", 3, 3, &S::set},
      {"place", "place TARGET rotation X Y Z", 6, 6, &S::turn, "rotation", 2},
      {"place", "place TARGET X Y Z", 5, 5, &S::place},
      {"keep", "keep NAME QUERY", 3, kAny, &S::keep},
      {"print", "print QUERY", 2, kAny, &S::print},
      {"expect", "expect QUERY OP VALUE", 4, kAny, &S::expect},
      {"wait-until", "wait-until QUERY OP VALUE max SECONDS", 6, kAny, &S::waitUntil},
      {"pointer-press", "pointer-press", 1, 1, &S::pointerPress},
      {"autopilot", "autopilot on|off", 2, 2, &S::autopilot},
  };
  return kCommands;
}

// Gives the text of the first form with that name, so it suits commands that have one form, such
// as expect and wait-until.
std::string ScriptRunner::usage(std::string_view name) {
  for (const Command& candidate : commands()) {
    if (candidate.name == name) return std::string(candidate.form);
  }
  return std::string(name);
}

// The form is picked before the words are counted, so a known command with too few or too many
// words is told what it expects, and just an unknown name is called unknown.
void ScriptRunner::command(const Words& words) {
  std::span<const Command> forms = commands();
  auto chosen = std::ranges::find_if(forms, [&](const Command& form) { return takes(form, words); });
  if (chosen == forms.end()) fail(2, "unknown command '" + words[0] + "'");
  const Command* form = &*chosen;
  // From here the subcommand's counts apply: `pref get A B` has 4 words where the form allows 3,
  // and is refused below with the text of that one form.
  if (!form->subcommands.empty()) form = &subcommand(*form, words);
  if (!fits(*form, words)) fail(2, "expected: " + std::string(form->form));
  (this->*form->run)(words);
}

// Finds the subcommand, then runs the check its family shares, then hands the form back for
// command to run. The methods rely on that order: prefGet uses the store and profileGet the field
// it finds without testing either for null.
const ScriptRunner::Command& ScriptRunner::subcommand(const Command& family, const Words& words) {
  std::span<const Command> forms = family.subcommands;
  auto chosen = forms.end();
  // The count guards words[1]. With too few words `chosen` stays at the end, and the message lists
  // all the forms.
  if (words.size() >= family.leastWords) chosen = std::ranges::find(forms, std::string_view(words[1]), &Command::name);
  if (chosen == forms.end()) fail(2, "expected: " + alternatives(forms));
  (this->*family.run)(words);
  return *chosen;
}

double ScriptRunner::number(const std::string& word) const {
  ScriptValue value = ScriptValue::of(substitute(word));
  // Quotes the word as written, so a kept value that is no number is told by its $NAME.
  if (!value.number) fail(2, "expected a number, got \"" + word + "\"");
  return *value.number;
}

// Every number that becomes a float or an integer is checked against that type's range
// first: converting one outside it is undefined (1e19 frames would run none at all).
float ScriptRunner::floatNumber(const std::string& word) const {
  double value = number(word);
  // A float ends near 3.4e38, so 1e39 is refused here although a double holds it.
  if (std::fabs(value) > std::numeric_limits<float>::max()) fail(2, "expected a 32-bit number, got \"" + word + "\"");
  return static_cast<float>(value);
}

// Takes 2.0 but not 2.5, whose floor is 2. `most` has to fit a long long itself, as it is
// converted for the message.
long long ScriptRunner::wholeNumber(const std::string& word, double most, const char* what) const {
  double value = number(word);
  if (value < 0 || value > most || value != std::floor(value)) {
    fail(2, std::string("expected a whole number of ") + what + " from 0 to " +
                std::to_string(static_cast<long long>(most)) + ", got \"" + word + "\"");
  }
  return static_cast<long long>(value);
}

void ScriptRunner::seed(const Words& words) {
  std::string text = substitute(words[1]);
  std::uint64_t seed = 0;
  // Read as a 64-bit integer, not through number(): a double cannot tell 2^53 from 2^53 + 1, so
  // different large seeds would become one. `end` must reach the end of the text, or "12x" would
  // pass as 12.
  auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (problem != std::errc() || end != text.data() + text.size() || text.empty()) {
    fail(2, "expected a whole number from 0 to 18446744073709551615, got \"" + words[1] + "\"");
  }
  host_.engine.random().seed(seed);
}

void ScriptRunner::clock(const Words& words) {
  Engine& engine = host_.engine;
  const std::string& value = words[1];
  if (value.size() > 2 && value[0] == '+' && value.back() == 'h') {
    // What stands between + and h goes through number(), so a kept value works too: with 24 kept
    // under n, `+$nh` means `+24h`.
    if (!engine.clock().advanceHours(number(value.substr(1, value.size() - 2)))) {
      std::string most = std::to_string(static_cast<long long>(Clock::kMostHours));
      fail(2, "expected hours from -" + most + " to +" + most + ", got \"" + value + "\"");
    }
  } else if (auto time = Clock::parse(value)) {
    engine.clock().set(*time);
  } else {
    fail(2, "expected a UTC time like 2026-01-01T00:00:00Z or +24h, got \"" + value + "\"");
  }
}

void ScriptRunner::systemLanguage(const Words& words) { host_.engine.services().systemLanguage = words[1]; }

void ScriptRunner::requirePreferences(const Words&) {
  if (!host_.preferences) fail(2, "no preference store");
}

// The text is the rest of the line as written, spaces and `#` included.
void ScriptRunner::prefSet(const Words& words) {
  // Skips the three words `pref set KEY`. Nothing in the text is replaced, so `pref set KEY $x #
  // 1` stores `$x # 1`.
  if (!host_.preferences->setText(words[2], textAfterWords(text_, 3))) fail(2, "the store refused to set " + words[2]);
}

// A key that is not in the store prints an empty line.
void ScriptRunner::prefGet(const Words& words) { emit(host_.preferences->getText(words[2]).value_or("")); }

void ScriptRunner::prefDelete(const Words& words) {
  if (!host_.preferences->removeKey(words[2])) fail(2, "the store could not delete " + words[2]);
}

void ScriptRunner::requireProfileField(const Words& words) {
  if (!ProfileField::find(words[2])) fail(2, "the profile has no field " + words[2]);
}

// Loads, changes and saves, as the game's own operations do.
void ScriptRunner::profileSet(const Words& words) {
  // The words are joined by single spaces after $NAME is put in, so wider gaps in the line need a
  // quoted value.
  std::string value = substitute(words[3]);
  for (std::size_t i = 4; i < words.size(); ++i) value += " " + substitute(words[i]);
  Profile::LoadProfile();
  // A refused value throws here, ahead of the save below, so this command saves nothing for it.
  if (std::string problem = ProfileField::find(words[2])->write(Profile::record(), value); !problem.empty()) {
    fail(2, problem);
  }
  if (!Profile::SaveProfile()) fail(2, "the profile could not be saved");
}

// Reads the field the same way as the query `profile.FIELD`, so the two agree.
void ScriptRunner::profileGet(const Words& words) { emit(ProfileField::find(words[2])->read(Profile::readStored())); }

// As the main menu does; a run started in a level is signed out without it.
void ScriptRunner::signIn(const Words&) {
  Engine& engine = host_.engine;
  GameServices* client = engine.services().gameServices;
  if (!client) fail(2, "no game services");
  client->activate();
  client->signIn(GameServices::logResult(engine.log()));
  runFrames(1);
}

void ScriptRunner::rolls(const Words& words) {
  for (std::size_t i = 1; i < words.size(); ++i) host_.engine.random().force(floatNumber(words[i]));
}

void ScriptRunner::load(const Words& words) {
  // A failed load ends the script before any frame; after a good one a frame runs, so the next
  // line meets a scene that has had its first frame.
  if (auto failure = host_.engine.loadSceneNow(words[1])) fail(2, *failure);
  runFrames(1);
}

void ScriptRunner::frames(const Words& words) { runFrames(wholeNumber(words[1], kMostFrames, "frames")); }

void ScriptRunner::runSeconds(const Words& words) {
  double seconds = number(words[1]);
  if (seconds < 0 || seconds > 1e6) fail(2, "expected seconds from 0 to 1000000");
  // Rounds to whole frames: at 1/60 s a frame, 0.5 s is 30 frames, 0.01 s is 0.6 and so 1, and
  // 0.005 s is 0.3 and so none.
  double count = std::round(seconds / host_.frameTime);
  // Written as a negated <= so that NaN, as 0 seconds over a frame time of 0 would give, is
  // refused before the cast.
  if (!(count <= kMostFrames)) {
    fail(2, "more than " + std::to_string(static_cast<long long>(kMostFrames)) + " frames at this frame time");
  }
  runFrames(static_cast<long long>(count));
}

void ScriptRunner::call(const Words& words) { callOperation(words, 1, words.size(), false); }

void ScriptRunner::click(const Words& words) {
  Target target = resolveTarget(words[1]);
  Button* button = widgetOn<Button>(target.component, target.object);
  if (!button) fail(2, words[1] + " is not a button");
  // A press without effect is not a failure; the log gets a line and the script goes on.
  if (!button->press()) host_.engine.log().info("click " + words[1] + ": nothing happened");
}

void ScriptRunner::slide(const Words& words) {
  Target target = resolveTarget(words[1]);
  Slider* slider = widgetOn<Slider>(target.component, target.object);
  if (!slider) fail(2, words[1] + " is not a slider");
  slider->setValue(floatNumber(words[2]));
}

void ScriptRunner::pointerPress(const Words&) {
  host_.input.pressPointer();  // seen by the next frame, as a mouse press before it would be
}

void ScriptRunner::autopilot(const Words& words) {
  if (words[1] != "on" && words[1] != "off")
    fail(2, "expected autopilot on or autopilot off, got \"" + words[1] + "\"");
  if (!host_.autopilot) fail(2, "this game has no autopilot");
  host_.autopilot(words[1] == "on");
}

void ScriptRunner::set(const Words& words) {
  // The object's own rotation, yaw and activeSelf are tried first; this gives false when the name
  // should be taken as a component's field.
  if (setObjectProperty(words)) return;
  auto [component, field] = fieldToSet(words[1]);
  std::string value = substitute(words[2]);
  // Field values are JSON, whose strings must be UTF-8.
  if (std::size_t bad = Utf8Text::firstInvalid(value); bad != std::string::npos) {
    // Bytes are counted from 1 in the message, while `bad` counts from 0.
    fail(2, words[1] + ": the value is not UTF-8 text (byte " + std::to_string(bad + 1) + ")");
  }
  Engine& engine = host_.engine;
  FieldContext context;
  context.registry = &engine.types();
  // Lets a field's codec turn a path into an object of the scene that is current when it asks.
  context.findObject = [&](std::string_view path) { return engine.scene().findPath(path); };
  context.findTemplate = [&](std::string_view templateName) { return engine.templates().find(templateName); };
  try {
    field->set(*component, jsonOf(value), context);
  } catch (const FieldError& problem) {
    fail(2, words[1] + ": " + problem.what());
  }
}

// A field of the component the owner's walk lands on, else of any component of its object.
std::pair<Component*, const FieldInfo*> ScriptRunner::fieldToSet(const std::string& name) {
  auto parts = splitDots(name);
  if (parts.size() < 2) fail(2, "expected TYPE.field, got \"" + name + "\"");
  const std::string& fieldName = parts.back();
  // The owner is the name less its last part and the dot: "Ship.object.speed" has 17 characters,
  // and 17 - 5 - 1 leaves the 11 of "Ship.object".
  Target landed = resolveTarget(name.substr(0, name.size() - fieldName.size() - 1));
  Component* component = landed.component;
  const FieldInfo* field = component && component->typeInfo() ? component->typeInfo()->field(fieldName) : nullptr;
  // A walk that ends through a reference lands on an object with no component, so all of its
  // components are searched. `component` then becomes the one that has the field.
  if (!field && landed.object) field = fieldOnAnyComponent(*landed.object, fieldName, component);
  if (!field) fail(2, "unknown name " + name);
  return {component, field};
}

void ScriptRunner::place(const Words& words) {
  Target target = resolveTarget(words[1]);
  // The walk can end on an empty reference, which leaves no object to move.
  if (!target.object) fail(2, "no object " + words[1]);
  // All three numbers are checked before the object is touched, so a bad one leaves it where it
  // was.
  Vector3 at{floatNumber(words[2]), floatNumber(words[3]), floatNumber(words[4])};
  if (host_.place) {
    host_.place(*target.object, at);
  } else {
    target.object->transform().setPosition(at);
  }
}

// The query is answered now, so `$NAME` later gives this moment's value however the game has moved
// on. Keeping under the same name replaces the value, and a query that fails leaves the earlier
// one in place.
void ScriptRunner::keep(const Words& words) { kept_[words[1]] = evaluate(words, 2, words.size()); }

void ScriptRunner::print(const Words& words) { emit(evaluate(words, 1, words.size()).text); }

void ScriptRunner::expect(const std::vector<std::string>& words) {
  Condition check = condition(words, 1, words.size(), usage("expect"));
  ScriptValue actual = evaluate(words, check.queryBegin, check.queryEnd);
  if (holds(actual, check.op, wantedValue(words, check.valueBegin, check.valueEnd))) return;
  // The log grows with the run, so a failed check on it shows just its last lines.
  bool log = check.queryEnd - check.queryBegin == 1 && words[check.queryBegin] == "log";
  std::string shown = log ? lastLines(actual.text, 8) : actual.text;
  // An empty answer is shown as a pair of quotes, or the message would seem to stop short.
  fail(1, "expected " + joinWords(words, 1, words.size()) + ", got " + (shown.empty() ? "\"\"" : shown));
}

ScriptRunner::Condition ScriptRunner::condition(const std::vector<std::string>& words, std::size_t begin,
                                                std::size_t end, const std::string& form) const {
  // Starts at the second word and stops before the last, so query and value have at least one word
  // each, and the first operator wins. In `expect call Gauge.Sum 2 3 == 4 + 1` it stands at word
  // 5, counted from 0: the query is words 1 to 4 and the value words 6 to 8.
  for (std::size_t at = begin + 1; at + 1 < end; ++at) {
    if (std::find(std::begin(kOperators), std::end(kOperators), words[at]) != std::end(kOperators)) {
      return {begin, at, at + 1, end, words[at]};
    }
  }
  // Of three words the middle one can only be meant as the operator, so the message names it.
  if (end - begin == 3) fail(2, "unknown operator '" + words[begin + 1] + "'");
  fail(2, "expected: " + form);
}

ScriptValue ScriptRunner::wantedValue(const std::vector<std::string>& words, std::size_t begin,
                                      std::size_t end) const {
  // One word may be text or a number. Several words have to be arithmetic, so a text with spaces
  // needs quotes.
  if (end - begin == 1) return ScriptValue::of(substitute(words[begin]));
  std::vector<std::string> terms;
  for (std::size_t at = begin; at < end; ++at) terms.push_back(substitute(words[at]));
  try {
    // Back through formatNumber, so `4 + 1` compares like a 5 written in the script, by its text
    // as well as its number.
    return ScriptValue::of(formatNumber(ScriptArithmetic::evaluate(terms)));
  } catch (const std::invalid_argument& problem) {
    fail(2, "in " + joinWords(words, begin, end) + ": " + problem.what());
  }
}

bool ScriptRunner::holds(const ScriptValue& actual, const std::string& op, const ScriptValue& wanted) {
  if (op == "==") return actual.equals(wanted);
  if (op == "!=") return !actual.equals(wanted);
  if (op == "contains") return actual.text.find(wanted.text) != std::string::npos;
  if (op == "!contains") return actual.text.find(wanted.text) == std::string::npos;
  // Text has no order here, so these operators are false when either side is no number. That is an
  // ordinary unmet check, and wait-until goes on waiting.
  if (!actual.number || !wanted.number) return false;
  double a = *actual.number;
  double b = *wanted.number;
  return op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
}

// Checks before every frame, so a condition that already holds runs no frame at all.
void ScriptRunner::waitUntil(const std::vector<std::string>& words) {
  const std::string form = usage("wait-until");
  const std::size_t end = words.size();  // at least six words, as the table says
  // Found from the end of the line, since the query and the value before it vary in length.
  if (words[end - 2] != "max") fail(2, "expected: " + form);
  ScriptValue limit = ScriptValue::of(substitute(words[end - 1]));
  if (!limit.number || *limit.number < 0 || *limit.number > 1e6) {
    fail(2, "expected seconds from 0 to 1000000 after max, got \"" + words[end - 1] + "\"");
  }
  Condition check = condition(words, 1, end - 2, form);
  // Worked out once, before the first frame, and the same for each check of the wait.
  ScriptValue wanted = wantedValue(words, check.valueBegin, check.valueEnd);
  const std::string described = joinWords(words, 1, end - 2);
  // At 1/60 s a frame, `max 2` gives 120 frames and 121 checks: one before the first frame and one
  // after each.
  const long long frames = std::llround(*limit.number / host_.frameTime);
  bool log = check.queryEnd - check.queryBegin == 1 && words[check.queryBegin] == "log";
  std::string seen;
  for (long long frame = 0;; ++frame) {
    try {
      ScriptValue actual = evaluate(words, check.queryBegin, check.queryEnd);
      if (holds(actual, check.op, wanted)) return;
      seen = actual.text.empty() ? "\"\"" : log ? lastLines(actual.text, 8) : actual.text;
    } catch (const ScriptFailure& failure) {
      // Only a lookup that found nothing is worth waiting for; a misspelt name or an unknown type
      // ends the script at once.
      if (!failure.missing) throw;
      seen = "nothing (" + failure.reason + ")";
    }
    // Stands after the check, so the state after the last allowed frame still counts.
    if (frame >= frames) break;
    // Also after the check: a condition met in the very frame that quits the game passes.
    if (host_.engine.quitRequested()) fail(1, "the game quit while waiting for " + described + "; last seen " + seen);
    host_.frame();
  }
  fail(1, "expected " + described + " within " + words[end - 1] + " s, last seen " + seen);
}

Component& ScriptRunner::componentOf(const std::string& typeName) {
  auto [type, index] = splitIndex(typeName);
  if (index < 0) fail(2, "bad index in " + typeName);
  // An unknown type is a mistake in the script and fails outright. A known type with no component
  // in the scene is missing, since one may still appear.
  if (!host_.engine.types().find(type)) fail(2, "unknown name " + type);
  Component* component = host_.engine.scene().findComponentOfType(type, index, true);
  if (!component) missing("no " + typeName + " in scene " + host_.engine.scene().name());
  return *component;
}

// Tells a misspelt tag from a tag that no object has at the moment.
void ScriptRunner::requireKnownTag(const std::string& tag) const {
  if (!host_.engine.knownTag(tag)) fail(2, "unknown tag " + tag);
}

// Gives where the walk stands and drops a value it picked up, so a name that ends in `.position`
// still gives the object.
ScriptRunner::Target ScriptRunner::resolveTarget(const std::string& name) { return follow(name).landed; }

// Reads the first part of a name: `tag:`, `path:` or a component type. The first two give an
// object without a component, so the next part is looked up on the object as a whole; a type gives
// its component, whose own fields then come first.
ScriptRunner::Target ScriptRunner::start(const std::string& first) {
  Scene& scene = host_.engine.scene();
  if (first.rfind("tag:", 0) == 0) {
    requireKnownTag(first.substr(4));
    SceneObject* object = scene.findWithTag(first.substr(4), true);
    if (!object) missing("no object tagged " + first.substr(4));
    return {object, nullptr};
  }
  if (first.rfind("path:", 0) == 0) {
    SceneObject* object = scene.findPath(first.substr(5));
    if (!object) missing("no object at " + first.substr(5));
    return {object, nullptr};
  }
  Component& component = componentOf(first);
  return {&component.object(), &component};
}

ScriptValue ScriptRunner::query(const std::string& rawName) {
  std::string name = rawName;
  // All that follows the $ is the kept name, dots included, so `$spot.x` asks for something kept
  // under "spot.x".
  if (name.size() > 1 && name[0] == '$') return ScriptValue::of(substitute(name));
  Engine& engine = host_.engine;
  // These whole words, and the prefixes below, are taken before the walk, so a component type
  // spelt exactly like one of the words is not reached by it.
  if (name == "log") return ScriptValue::of(engine.log().text());
  if (name == "timescale") return ScriptValue::of(formatNumber(engine.timeScale()));
  if (name == "time") return ScriptValue::of(formatNumber(engine.time().sinceStart));
  if (name == "scene") {
    const Scene& scene = engine.scene();
    // A scene with a negative number is told by its name.
    return ScriptValue::of(scene.number() >= 0 ? std::to_string(scene.number()) : scene.name());
  }
  auto prefix = [&](const char* start) { return name.rfind(start, 0) == 0; };
  if (prefix("count.")) return count(name.substr(6));
  if (prefix("profile.")) {
    const ProfileField* field = ProfileField::find(name.substr(8));
    if (!field) fail(2, "the profile has no field " + name.substr(8));
    if (!host_.preferences) fail(2, "no preference store");
    return ScriptValue::of(field->read(Profile::readStored()));
  }
  if (prefix("pref.")) {
    if (!host_.preferences) fail(2, "no preference store");
    return ScriptValue::of(host_.preferences->getText(name.substr(5)).value_or(""));
  }
  if (prefix("mixer.")) {
    if (!host_.audio) fail(2, "no audio mixer");
    auto value = host_.audio->mixer().parameter(name.substr(6));
    if (!value) fail(2, "the mixer has no parameter " + name.substr(6));
    return ScriptValue::of(formatNumber(*value));
  }
  return walk(name, nullptr);
}

ScriptValue ScriptRunner::walk(const std::string& name, Target* landed) {
  Walked walked = follow(name);
  if (landed) *landed = walked.landed;
  return textOf(walked);
}

// The one walk behind targets and queries; each part starts from what the part before it left. In
// "Helm.ship.position.x" the start finds the Helm component, `ship` moves to the object it refers
// to, `position` turns the walk into a list of three numbers and `x` picks the first.
ScriptRunner::Walked ScriptRunner::follow(const std::string& name) {
  std::vector<std::string> parts = splitDots(name);
  Walked walked{start(parts[0]), std::nullopt, false};
  bool objectOnly = false;  // after `.object` the next name is one of the object's own
  for (std::size_t i = 1; i < parts.size(); ++i) {
    Step step = stepOf(parts[i], i + 1 == parts.size());
    // Asked first, because a value ends the walk over objects: later parts can just go into it.
    if (walked.value) {
      stepIntoValue(walked, step, name);
    } else if (!walked.landed.object) {
      // Missing, not failed, as the game may fill the reference later and a wait should allow for
      // that.
      missing("unknown name " + name + " (a reference on the way is empty)");
    } else if (step.segment == "object" && !step.indexed) {
      // Leaving the component makes the object's own properties reachable where a field of the
      // component has the same name.
      walked.landed.component = nullptr;
      objectOnly = true;
    } else {
      stepOnObject(walked, step, objectOnly, name);
      objectOnly = false;
    }
  }
  return walked;
}

ScriptRunner::Step ScriptRunner::stepOf(const std::string& part, bool last) const {
  auto [segment, index] = splitIndex(part);
  if (index < 0) fail(2, "bad index in " + part);
  // The bracket is noted apart from the index, since `waves` and `waves[0]` both have index 0 but
  // differ for a list.
  return {segment, index, part.find('[') != std::string::npos, last};
}

// Inside a plain value only a vector's components can be named.
void ScriptRunner::stepIntoValue(Walked& walked, const Step& step, const std::string& name) const {
  const Json& value = *walked.value;
  static const char* kAxes[] = {"x", "y", "z"};
  auto axis = std::find(std::begin(kAxes), std::end(kAxes), step.segment);
  // Three entries are the whole test, so a list field with three numbers answers to x, y and z as
  // well.
  if (!value.is_array() || value.size() != 3 || axis == std::end(kAxes)) {
    fail(2, "unknown name " + name + " (" + step.segment + " is not part of a value)");
  }
  // A copy is made first, because the entry lies inside the value that this assignment replaces.
  walked.value = Json(value[static_cast<std::size_t>(axis - std::begin(kAxes))]);
  walked.vector = false;
}

// A field of the component stood on comes first, then the object's own properties, then a
// component of a type named, then a field of any component of the object.
void ScriptRunner::stepOnObject(Walked& walked, const Step& step, bool objectOnly, const std::string& name) {
  SceneObject& object = *walked.landed.object;
  Component* component = walked.landed.component;
  const FieldInfo* field = nullptr;
  // Passed over after `.object`, which asks for the object's own property even where the component
  // has a field of that name.
  if (!objectOnly && component && component->typeInfo()) field = component->typeInfo()->field(step.segment);
  if (!field) {
    // An index rules out the object's own properties, none of which is read by entry.
    if (auto property = step.indexed ? std::nullopt : ObjectProperty::read(object, step.segment)) {
      walked.value = std::move(property);
      walked.vector = ObjectProperty::isVector(step.segment);
      return;
    }
    // After `.object` the search ends here and does not go on to types and fields.
    if (objectOnly) {
      fail(2, "unknown name " + name + " (" + step.segment +
                  " is not one of an object's own: " + ObjectProperty::names() + ")");
    }
    // Null here means the word is no type, and the search goes on. A known type that the object
    // lacks is reported from inside the call.
    if (Component* typed = componentOn(object, step.segment, step.index, name)) {
      walked.landed.component = typed;
      return;
    }
    field = fieldOnAnyComponent(object, step.segment, component);
  }
  if (!field) fail(2, "unknown name " + name + " (no field " + step.segment + " on " + object.path() + ")");
  // The search above may have moved `component` to another one on the object, and the two steps
  // below read the field from where the walk stands.
  walked.landed.component = component;
  if (field->reference) {
    stepThroughReference(walked, *field, step, name);
  } else {
    stepIntoField(walked, *field, step, name);
  }
}

// A list of references is a value as a whole and an object by entry; one reference, its object.
void ScriptRunner::stepThroughReference(Walked& walked, const FieldInfo& field, const Step& step,
                                        const std::string& name) {
  Component& component = *walked.landed.component;
  std::vector<SceneObject*> targets = field.targets(component);
  // The field's type text tells a list from a single reference; both give their objects through
  // `targets`.
  bool isList = field.typeName.rfind("a list", 0) == 0;
  if (isList && !step.indexed) {
    // A list cannot be walked through as a whole, so a name that goes on has to pick an entry.
    if (!step.last) fail(2, "unknown name " + name + " (" + step.segment + " is a list: use " + step.segment + "[N])");
    walked.value = field.get(component);
    return;
  }
  // A reference without brackets has index 0, so a single one and a chosen entry share the code
  // from here on.
  std::size_t entry = static_cast<std::size_t>(step.index);
  if (entry >= targets.size()) {
    missing("unknown name " + name + " (" + step.segment + " has no entry " + std::to_string(entry) + ")");
  }
  SceneObject* object = targets[entry];
  walked.landed = {object, nullptr};
  // At the end of a name the reference becomes a value, a path or null, and that null is what
  // exists looks for. Midway no value is set, and the walk goes on from the object.
  if (step.last) walked.value = object ? Json(object->path()) : Json(nullptr);
}

void ScriptRunner::stepIntoField(Walked& walked, const FieldInfo& field, const Step& step,
                                 const std::string& name) const {
  walked.value = field.get(*walked.landed.component);
  if (!step.indexed) return;
  // Entries count from 0, so [2] on a list of two is missing. That can pass once the list has
  // grown, so a wait goes on.
  if (!walked.value->is_array() || static_cast<std::size_t>(step.index) >= walked.value->size()) {
    missing("unknown name " + name + " (" + step.segment + " has no entry " + std::to_string(step.index) + ")");
  }
  walked.value = Json((*walked.value)[static_cast<std::size_t>(step.index)]);
}

Component* ScriptRunner::componentOn(const SceneObject& object, const std::string& typeName, int index,
                                     const std::string& name) {
  if (!host_.engine.types().find(typeName)) return nullptr;
  int seen = 0;
  for (const auto& candidate : object.components()) {
    // `seen` rises only at a match, as && stops before it otherwise. For index 1 the first match
    // compares 0 with 1 and is passed over, and the second is returned.
    if (candidate->typeName() == typeName && seen++ == index) return candidate.get();
  }
  missing("unknown name " + name + " (" + object.path() + " has no " + typeName +
          (index > 0 ? "[" + std::to_string(index) + "]" : "") + ")");
}

ScriptValue ScriptRunner::textOf(const Walked& walked) const {
  if (!walked.value) {
    // The walk ended on an object or component itself.
    return ScriptValue::of(walked.landed.object ? walked.landed.object->path() : "null");
  }
  const Json& value = *walked.value;
  // Set only for the object's own vectors. A vector held in a component's field is shown as JSON,
  // and pointFromText reads both forms.
  if (walked.vector) {
    return ScriptValue::of(positionText({value[0].get<float>(), value[1].get<float>(), value[2].get<float>()}));
  }
  return ScriptValue::of(jsonText(value));
}

// Besides single words, three queries take more: a call with its arguments, `exists NAME` and
// `FROM.distance TO`. What is left must be one word, so a stray extra word is an error and is not
// ignored.
ScriptValue ScriptRunner::evaluate(const std::vector<std::string>& words, std::size_t begin, std::size_t end) {
  static const std::string kDistance = ".distance";
  const std::string& first = words[begin];
  const std::size_t size = end - begin;
  if (first == "call") {
    if (size < 2) fail(2, "expected: call TYPE.Operation [VALUE...]");
    // An operation that ran but gave no value reads as "null".
    return ScriptValue::of(jsonText(callOperation(words, begin + 1, end, true).value_or(nullptr)));
  }
  if (first == "exists") {
    if (size != 2) fail(2, "expected: exists QUERY");
    return exists(words[begin + 1]);
  }
  // Needs the second word: `Ship.distance` alone is an ordinary query, so a field called distance
  // can still be read.
  if (size == 2 && first.size() > kDistance.size() && first.ends_with(kDistance)) {
    return distance(first.substr(0, first.size() - kDistance.size()), words[begin + 1]);
  }
  if (size != 1) fail(2, "expected one query, got \"" + joinWords(words, begin, end) + "\"");
  return query(first);
}

// Components on inactive objects count, as TYPE[n] finds them; tags count active objects,
// as the game's tag lookups do. A name that is no type is taken as a tag.
ScriptValue ScriptRunner::count(const std::string& what) {
  const Scene& scene = host_.engine.scene();
  bool tagged = what.rfind("tag:", 0) == 0;
  // A type wins over a tag of the same name; `tag:` in front asks for the tag.
  if (!tagged && host_.engine.types().find(what)) {
    std::size_t live = 0;
    scene.forEachObject(
        [&](SceneObject& object) {
          // Compares the exact type name, so a component of a derived type counts under its own
          // name only.
          for (const auto& component : object.components()) live += component->typeName() == what ? 1 : 0;
          return true;
        },
        true);
    return ScriptValue::of(std::to_string(live));
  }
  std::string tag = tagged ? what.substr(4) : what;
  if (tagged) requireKnownTag(tag);
  if (!host_.engine.knownTag(tag)) fail(2, "unknown name " + what + ": no such type or tag");
  return ScriptValue::of(std::to_string(scene.findAllWithTag(tag).size()));
}

// Present: the walk got to its end and did not end on an empty reference.
ScriptValue ScriptRunner::exists(const std::string& name) {
  try {
    Walked walked = follow(name);
    // A null value is an empty reference. A walk that ended on an object or component has no value
    // at all and counts as present.
    return ScriptValue::of(walked.value && walked.value->is_null() ? "false" : "true");
  } catch (const ScriptFailure& failure) {
    // A name that is wrong in itself still stops the script, so a typing error cannot pass as
    // "false".
    if (!failure.missing) throw;
    return ScriptValue::of("false");
  }
}

ScriptValue ScriptRunner::distance(const std::string& from, const std::string& to) {
  return ScriptValue::of(formatNumber(Vector3::distance(pointOf(from), pointOf(to))));
}

// An object (its world position), a query giving a point, a kept point or a point written out.
Vector3 ScriptRunner::pointOf(const std::string& word) {
  std::string text = substitute(word);
  if (auto point = pointFromText(text)) return *point;
  // The two differ only for a `$NAME`. What was kept is then not a point, and it is not tried as a
  // name to walk.
  if (text != word) fail(2, word + " holds no point [x, y, z], but " + text);
  Walked walked = follow(word);
  // No value means the walk stands on an object: an empty reference at the end would have set a
  // null value, and one midway would have thrown.
  if (!walked.value) return walked.landed.object->transform().position();
  if (walked.value->is_null()) missing(word + " is empty");
  // A list is written out as text such as [1.0,2.0,3.0], so the same reader handles lists and
  // strings.
  if (auto point = pointFromText(walked.value->is_string() ? walked.value->get<std::string>() : walked.value->dump())) {
    return *point;
  }
  fail(2, word + " is not a point: expected an object or [x, y, z], got " + textOf(walked).text);
}

// Serves both the `call` command and `call` inside a query; `wantValue` is true for the query,
// which then needs an operation that returns something.
std::optional<Json> ScriptRunner::callOperation(const std::vector<std::string>& words, std::size_t begin,
                                                std::size_t end, bool wantValue) {
  const std::string& named = words[begin];
  // Everything before the last dot is a type with an optional index, not a walk, so a call cannot
  // go through references.
  auto dot = named.rfind('.');
  if (dot == std::string::npos || dot == 0) fail(2, "expected TYPE.Operation, got \"" + named + "\"");
  const std::string owner = named.substr(0, dot);
  const std::string operationName = named.substr(dot + 1);
  auto [type, index] = splitIndex(owner);
  if (index < 0) fail(2, "bad index in " + owner);
  const TypeInfo* info = host_.engine.types().find(type);
  if (!info) fail(2, "unknown name " + type);
  const OperationInfo* operation = info->operation(operationName);
  if (!operation) fail(2, type + " has no operation " + operationName);
  const std::string label = type + "." + operationName;
  if (wantValue && !operation->returnsValue) fail(2, label + " gives no value");
  // A pure operation runs without a component, so it can be called in a scene that has none of its
  // type.
  Component* component = operation->pure ? nullptr : &componentOf(owner);
  std::vector<Json> arguments;
  for (std::size_t at = begin + 1; at < end; ++at) {
    std::size_t i = at - begin - 1;
    std::string word = substitute(words[at]);
    // A parameter that takes text gets the word untouched, so "007" stays as it is; for the others
    // jsonOf would make it the number 7.
    bool text = i < operation->parameters.size() && operation->parameters[i] == operationArgumentName<std::string>();
    arguments.push_back(text ? Json(word) : jsonOf(word));
  }
  try {
    return operation->invoke(component, arguments);
  } catch (const OperationArgumentError& problem) {
    // Wrong arguments are the script's mistake whichever way the call was made. This handler
    // stands before the general one because handlers are tried in order.
    fail(2, label + ": " + problem.what());
  } catch (const std::exception& failure) {
    // The game's own failure: a check on its value fails; a plain call logs it, as a button would.
    if (wantValue) fail(1, label + " failed: " + failure.what());
    host_.engine.log().error(label + " failed: " + failure.what());
  }
  // Reached only by a plain call whose operation failed and was logged; the script goes on with
  // its next line.
  return std::nullopt;
}

void ScriptRunner::turn(const std::vector<std::string>& words) {
  Target target = resolveTarget(words[1]);
  if (!target.object) fail(2, "no object " + words[1]);
  // The three angles go over as one list because rotation is written whole, unlike yaw.
  Json euler = Json::array({jsonOf(substitute(words[3])), jsonOf(substitute(words[4])), jsonOf(substitute(words[5]))});
  try {
    ObjectProperty::write(*target.object, "rotation", euler);
  } catch (const std::invalid_argument& problem) {
    fail(2, words[1] + " rotation: " + problem.what());
  }
}

bool ScriptRunner::setObjectProperty(const std::vector<std::string>& words) {
  std::vector<std::string> parts = splitDots(words[1]);
  const std::string& property = parts.back();
  // False hands the name back to set, which then looks for a component's field.
  if (parts.size() < 2 || !ObjectProperty::settable(property)) return false;
  std::string owner = words[1].substr(0, words[1].size() - property.size() - 1);
  Target target = resolveTarget(owner);
  bool named = owner.ends_with(".object");
  const TypeInfo* type = target.component ? target.component->typeInfo() : nullptr;
  // A field of the component has the first claim: `Vane.yaw` sets the field yaw of Vane if it has
  // one, while `Vane.object.yaw` turns the object.
  if (!named && type && type->field(property)) return false;
  if (!target.object) fail(2, "no object " + owner);
  try {
    ObjectProperty::write(*target.object, property, jsonOf(substitute(words[2])));
  } catch (const std::invalid_argument& problem) {
    fail(2, words[1] + ": " + problem.what());
  }
  return true;
}

}  // namespace bs
