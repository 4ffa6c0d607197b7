#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "automation/ScriptHost.h"
#include "automation/ScriptValue.h"
#include "platform/core/JsonText.h"
#include "platform/core/Vector3.h"

namespace bs {

class Component;
class SceneObject;
struct FieldInfo;

// Runs a scenario script against the running game, one command a line. The commands and
// the words each takes are the table commands(); the README's block of them is checked
// against it.
// Exit status: 0 when every line ran, 1 at the first failed expectation, 2 at the first
// line that cannot run (unknown command or name, bad value), each with FILE:LINE: why.
class ScriptRunner {
 public:
  // One form of a script command: the words it takes and what runs it.
  struct Command {
    using Handler = void (ScriptRunner::*)(const std::vector<std::string>& words);
    static constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

    std::string_view name;       // the first word; among a family's subcommands, the second
    std::string_view form;       // the usage a line of the wrong number of words is told
    std::size_t leastWords = 1;  // counting the command's own name
    std::size_t mostWords = kAnyNumber;
    Handler run = nullptr;
    // Another form of a command, told by one word in a fixed place (place TARGET rotation
    // X Y Z): it takes only a line with that word there and its own number of words.
    std::string_view keyword;
    std::size_t keywordAt = 0;
    // A family of forms (pref set, pref get ...): the second word picks one; `run` checks
    // what they all need before the words of the form are counted.
    std::span<const Command> subcommands;
  };
  // Every form of every command, in the order the README shows them.
  static std::span<const Command> commands();

  explicit ScriptRunner(ScriptHost host);

  int runFile(const std::string& path);
  int runText(const std::string& text, const std::string& fileLabel);

  // What the script printed (print, pref get, profile get), also written to stdout.
  const std::vector<std::string>& output() const { return output_; }

 private:
  using Words = std::vector<std::string>;
  struct Target {
    SceneObject* object = nullptr;
    Component* component = nullptr;  // the component a field walk stands on, if any
  };
  // Where a walk ends: the object and component it stands on and, past them, a value.
  struct Walked {
    Target landed;
    std::optional<Json> value;
    bool vector = false;  // an object's position or rotation, shown as (x, y, z)
  };
  // The words of an `expect` or `wait-until` check: query [queryBegin, queryEnd), the
  // operator, and the value [valueBegin, valueEnd).
  struct Condition {
    std::size_t queryBegin, queryEnd, valueBegin, valueEnd;
    std::string op;
  };

  // One dot-separated part of a walk: its name, the index in its brackets (0 without).
  struct Step {
    std::string segment;
    int index = 0;
    bool indexed = false;
    bool last = false;  // the end of the walk
  };

  void runLine(const std::string& line);
  // Runs the line through the form of its command that takes it (commands()).
  void command(const Words& words);
  // The form of a family the second word names, once what the family needs is there.
  const Command& subcommand(const Command& family, const Words& words);
  // The form of a command, as the table writes it.
  static std::string usage(std::string_view name);

  // The commands, one handler a form.
  void seed(const Words& words);
  void clock(const Words& words);
  void systemLanguage(const Words& words);
  void requirePreferences(const Words& words);  // what every pref form needs
  void prefSet(const Words& words);
  void prefGet(const Words& words);
  void prefDelete(const Words& words);
  void requireProfileField(const Words& words);  // what every profile form needs
  void profileSet(const Words& words);
  void profileGet(const Words& words);
  void signIn(const Words& words);
  void rolls(const Words& words);
  void load(const Words& words);
  void frames(const Words& words);
  void runSeconds(const Words& words);
  void call(const Words& words);
  void click(const Words& words);
  void slide(const Words& words);
  void pointerPress(const Words& words);
  void autopilot(const Words& words);
  void set(const Words& words);
  void place(const Words& words);
  void turn(const Words& words);  // place TARGET rotation X Y Z
  void keep(const Words& words);
  void print(const Words& words);
  void expect(const Words& words);
  void waitUntil(const Words& words);

  // A word as a number of what it becomes, each checked against that type's range.
  double number(const std::string& word) const;
  float floatNumber(const std::string& word) const;
  long long wholeNumber(const std::string& word, double most, const char* what) const;
  // The field `set TYPE.field VALUE` names, and the component that has it.
  std::pair<Component*, const FieldInfo*> fieldToSet(const std::string& name);

  ScriptValue query(const std::string& name);
  // Follows TYPE[n].field.field...; `landed` gets the object and component it ends on.
  ScriptValue walk(const std::string& name, Target* landed);
  Target resolveTarget(const std::string& name);
  // A tag no scene object can carry is a misspelt name, not a count of zero.
  void requireKnownTag(const std::string& tag) const;
  Component& componentOf(const std::string& typeName);

  // Query forms: one word, or `call TYPE.Operation VALUE...`, `exists QUERY`, `QUERY.distance TO`.
  ScriptValue evaluate(const std::vector<std::string>& words, std::size_t begin, std::size_t end);
  Walked follow(const std::string& name);
  // The steps of a walk: into a value (a vector's x, y, z), on an object (a field, one of the
  // object's own, a component by type), through a reference, into a field's value.
  Step stepOf(const std::string& part, bool last) const;
  void stepIntoValue(Walked& walked, const Step& step, const std::string& name) const;
  void stepOnObject(Walked& walked, const Step& step, bool objectOnly, const std::string& name);
  void stepThroughReference(Walked& walked, const FieldInfo& field, const Step& step, const std::string& name);
  void stepIntoField(Walked& walked, const FieldInfo& field, const Step& step, const std::string& name) const;
  // The first part of a walk: TYPE[n], tag:NAME or path:/Object/Path.
  Target start(const std::string& first);
  // On an object: the component of a registered type named in a walk (TYPE[n] on that object).
  Component* componentOn(const SceneObject& object, const std::string& typeName, int index, const std::string& name);
  ScriptValue textOf(const Walked& walked) const;
  ScriptValue count(const std::string& what);
  ScriptValue exists(const std::string& name);
  ScriptValue distance(const std::string& from, const std::string& to);
  Vector3 pointOf(const std::string& word);
  // Calls TYPE.Operation with the words from begin + 1 as its values; its result, if any.
  std::optional<Json> callOperation(const std::vector<std::string>& words, std::size_t begin, std::size_t end,
                                    bool wantValue);

  // Checks: the operator is the first of == != < <= > >= contains !contains after the query.
  Condition condition(const std::vector<std::string>& words, std::size_t begin, std::size_t end,
                      const std::string& form) const;
  // One word as it stands, or several as arithmetic ("$start + 1").
  ScriptValue wantedValue(const std::vector<std::string>& words, std::size_t begin, std::size_t end) const;
  static bool holds(const ScriptValue& actual, const std::string& op, const ScriptValue& wanted);

  // set QUERY.rotation [X, Y, Z] and set QUERY.yaw DEGREES; false when the name is a field.
  bool setObjectProperty(const std::vector<std::string>& words);
  // A lookup that found nothing (no such component in the scene, no object with the tag,
  // an empty reference): `exists` answers false and `wait-until` waits on.
  [[noreturn]] void missing(const std::string& message) const;
  std::string substitute(const std::string& word) const;
  void runFrames(long long count);
  void emit(const std::string& text);
  [[noreturn]] void fail(int status, const std::string& message) const;

  ScriptHost host_;
  std::string file_;
  int line_ = 0;
  std::string text_;  // the line being run, as written (pref set takes the rest of it)
  std::map<std::string, ScriptValue> kept_;
  std::vector<std::string> output_;
};

// Splits a script line into words; double-quoted words keep spaces and take backslash
// escapes (\" \\ \n \t). Throws std::invalid_argument for an unclosed quote.
std::vector<std::string> splitScriptWords(const std::string& line);

}  // namespace bs
