#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "automation/ScriptHost.h"
#include "automation/ScriptValue.h"
#include "platform/core/JsonText.h"
#include "platform/core/Vector3.h"

namespace bs {

class Component;
class SceneObject;

// Runs a scenario script against the running game, one command a line:
//   seed N | clock ISO | clock +24h | system-language CODE | pref set KEY TEXT | pref get KEY
//   profile set FIELD VALUE | profile get FIELD | sign-in | rolls V... | load N | frames N | run SECONDS
//   pref delete KEY | call TYPE.Operation [VALUE...] | click TYPE.field | slide TYPE.field VALUE
//   pointer-press | set TYPE.field VALUE | place TARGET X Y Z | place TARGET rotation X Y Z
//   keep NAME QUERY | print QUERY | expect QUERY OP VALUE | wait-until QUERY OP VALUE max SECONDS
// Exit status: 0 when every line ran, 1 at the first failed expectation, 2 at the first
// line that cannot run (unknown command or name, bad value), each with FILE:LINE: why.
class ScriptRunner {
 public:
  explicit ScriptRunner(ScriptHost host);

  int runFile(const std::string& path);
  int runText(const std::string& text, const std::string& fileLabel);

  // What the script printed (print, pref get, profile get), also written to stdout.
  const std::vector<std::string>& output() const { return output_; }

 private:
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

  void runLine(const std::string& line);
  void command(const std::vector<std::string>& words, const std::string& rest);
  ScriptValue query(const std::string& name);
  // Follows TYPE[n].field.field...; `landed` gets the object and component it ends on.
  ScriptValue walk(const std::string& name, Target* landed);
  Target resolveTarget(const std::string& name);
  // A tag no scene object can carry is a misspelt name, not a count of zero.
  void requireKnownTag(const std::string& tag) const;
  Component& componentOf(const std::string& typeName);
  void expect(const std::vector<std::string>& words);

  // Query forms: one word, or `call TYPE.Operation VALUE...`, `exists QUERY`, `QUERY.distance TO`.
  ScriptValue evaluate(const std::vector<std::string>& words, std::size_t begin, std::size_t end);
  Walked follow(const std::string& name);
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
                      const char* form) const;
  // One word as it stands, or several as arithmetic ("$start + 1").
  ScriptValue wantedValue(const std::vector<std::string>& words, std::size_t begin, std::size_t end) const;
  static bool holds(const ScriptValue& actual, const std::string& op, const ScriptValue& wanted);
  void waitUntil(const std::vector<std::string>& words);

  // place TARGET rotation X Y Z
  void turn(const std::vector<std::string>& words);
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
  std::map<std::string, ScriptValue> kept_;
  std::vector<std::string> output_;
};

// Splits a script line into words; double-quoted words keep spaces and take backslash
// escapes (\" \\ \n \t). Throws std::invalid_argument for an unclosed quote.
std::vector<std::string> splitScriptWords(const std::string& line);

}  // namespace bs
