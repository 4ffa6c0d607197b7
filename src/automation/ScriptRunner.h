#pragma once

#include <map>
#include <string>
#include <vector>

#include "automation/ScriptHost.h"
#include "automation/ScriptValue.h"

namespace bs {

class Component;
class SceneObject;

// Runs a scenario script against the running game, one command a line:
//   seed N | clock ISO | clock +24h | system-language CODE | pref set KEY TEXT | pref get KEY
//   profile set FIELD VALUE | profile get FIELD | rolls V... | load N | frames N | run SECONDS
//   call TYPE.Operation [VALUE] | click TYPE.field | slide TYPE.field VALUE | pointer-press
//   set TYPE.field VALUE
//   place TARGET X Y Z | keep NAME QUERY | print QUERY | expect QUERY OP VALUE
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
  std::string substitute(const std::string& word) const;
  void runFrames(long long count);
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
