#include "automation/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/audio/AudioService.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Slider.h"
#include "profile/Profile.h"
#include "profile/ProfileField.h"

namespace bs {

namespace {

struct ScriptFailure {
  int status;
  std::string message;
};

// "TYPE[2]" -> ("TYPE", 2); "TYPE" -> ("TYPE", 0); -1 index for a bad bracket.
std::pair<std::string, int> splitIndex(const std::string& segment) {
  auto open = segment.find('[');
  if (open == std::string::npos) return {segment, 0};
  if (segment.back() != ']' || open + 2 > segment.size() - 1) return {segment, -1};
  std::string digits = segment.substr(open + 1, segment.size() - open - 2);
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return {segment, -1};
  }
  return {segment.substr(0, open), std::stoi(digits)};
}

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

std::string jsonText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_null()) return "null";
  if (value.is_number_float()) return formatNumber(value.get<double>());
  return value.dump();
}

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
    if (word.find_first_of(".eE") == std::string::npos && std::fabs(*value.number) < 9e15) {
      return static_cast<long long>(*value.number);
    }
    return *value.number;
  }
  if (!word.empty() && (word[0] == '[' || word[0] == '{')) {
    JsonParseResult parsed = parseJsonText(word);
    if (parsed.ok()) return parsed.value;
  }
  return word;
}

std::string lastLines(const std::string& text, int count) {
  std::size_t at = text.size();
  for (int i = 0; i < count && at != std::string::npos && at > 0; ++i) at = text.rfind('\n', at - 1);
  if (at == std::string::npos || at == 0) return text;
  return "..." + text.substr(at);
}

}  // namespace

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

void ScriptRunner::fail(int status, const std::string& message) const {
  throw ScriptFailure{status, file_ + ":" + std::to_string(line_) + ": " + message};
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

int ScriptRunner::runText(const std::string& text, const std::string& fileLabel) {
  file_ = fileLabel;
  std::istringstream lines(text);
  std::string line;
  line_ = 0;
  try {
    while (std::getline(lines, line)) {
      ++line_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      runLine(line);
      if (host_.engine.quitRequested()) {
        // Lines after the game quit cannot run: a check among them would pass unseen.
        while (std::getline(lines, line)) {
          ++line_;
          std::size_t start = line.find_first_not_of(" \t\r");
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
    fail(2, problem.what());
  }
  if (words.empty()) return;
  // The raw text after the first three words, for `pref set KEY TEXT`.
  std::string rest;
  {
    std::size_t at = 0;
    for (int word = 0; word < 3 && at != std::string::npos; ++word) {
      at = line.find_first_not_of(" \t", at);
      if (at == std::string::npos) break;
      at = line.find_first_of(" \t", at);
    }
    if (at != std::string::npos) {
      at = line.find_first_not_of(" \t", at);
      if (at != std::string::npos) rest = line.substr(at);
    }
  }
  command(words, rest);
}

std::string ScriptRunner::substitute(const std::string& word) const {
  if (word.size() > 1 && word[0] == '$') {
    auto found = kept_.find(word.substr(1));
    if (found == kept_.end()) fail(2, "nothing kept under " + word.substr(1));
    return found->second.text;
  }
  return word;
}

void ScriptRunner::runFrames(long long count) {
  for (long long i = 0; i < count && !host_.engine.quitRequested(); ++i) host_.frame();
}

void ScriptRunner::command(const std::vector<std::string>& words, const std::string& rest) {
  const std::string& name = words[0];
  auto need = [&](std::size_t count, const char* form) {
    if (words.size() != count) fail(2, "expected: " + std::string(form));
  };
  auto number = [&](const std::string& word) {
    ScriptValue value = ScriptValue::of(substitute(word));
    if (!value.number) fail(2, "expected a number, got \"" + word + "\"");
    return *value.number;
  };
  Engine& engine = host_.engine;

  if (name == "seed") {
    need(2, "seed N");
    double seed = number(words[1]);
    if (seed < 0 || seed != std::floor(seed)) fail(2, "expected a whole number of 0 or more");
    engine.random().seed(static_cast<std::uint64_t>(seed));
  } else if (name == "clock") {
    need(2, "clock ISO-TIME or clock +HOURSh");
    const std::string& value = words[1];
    if (value.size() > 2 && value[0] == '+' && value.back() == 'h') {
      engine.clock().advanceHours(number(value.substr(1, value.size() - 2)));
    } else if (auto time = Clock::parse(value)) {
      engine.clock().set(*time);
    } else {
      fail(2, "expected a UTC time like 2026-01-01T00:00:00Z or +24h, got \"" + value + "\"");
    }
  } else if (name == "system-language") {
    need(2, "system-language CODE");
    engine.services().systemLanguage = words[1];
  } else if (name == "pref") {
    if (words.size() < 3 || (words[1] != "set" && words[1] != "get")) fail(2, "expected: pref set KEY TEXT or pref get KEY");
    if (!host_.preferences) fail(2, "no preference store");
    if (words[1] == "set") {
      if (!host_.preferences->setText(words[2], rest)) fail(2, "the store refused to set " + words[2]);
    } else {
      need(3, "pref get KEY");
      std::string text = host_.preferences->getText(words[2]).value_or("");
      output_.push_back(text);
      std::printf("%s\n", text.c_str());
    }
  } else if (name == "profile") {
    if (words.size() < 3 || (words[1] != "set" && words[1] != "get")) {
      fail(2, "expected: profile set FIELD VALUE or profile get FIELD");
    }
    const ProfileField* field = ProfileField::find(words[2]);
    if (!field) fail(2, "the profile has no field " + words[2]);
    if (words[1] == "set") {
      if (words.size() < 4) fail(2, "expected: profile set FIELD VALUE");
      std::string value = substitute(words[3]);
      for (std::size_t i = 4; i < words.size(); ++i) value += " " + substitute(words[i]);
      Profile::LoadProfile();
      if (std::string problem = field->write(Profile::record(), value); !problem.empty()) fail(2, problem);
      if (!Profile::SaveProfile()) fail(2, "the profile could not be saved");
    } else {
      need(3, "profile get FIELD");
      std::string text = field->read(Profile::readStored());
      output_.push_back(text);
      std::printf("%s\n", text.c_str());
    }
  } else if (name == "rolls") {
    if (words.size() < 2) fail(2, "expected: rolls VALUE...");
    for (std::size_t i = 1; i < words.size(); ++i) engine.random().force(number(words[i]));
  } else if (name == "load") {
    need(2, "load N");
    if (auto failure = engine.loadSceneNow(words[1])) fail(2, *failure);
    runFrames(1);
  } else if (name == "frames") {
    need(2, "frames N");
    double count = number(words[1]);
    if (count < 0 || count != std::floor(count)) fail(2, "expected a whole number of frames");
    runFrames(static_cast<long long>(count));
  } else if (name == "run") {
    need(2, "run SECONDS");
    double seconds = number(words[1]);
    if (seconds < 0 || seconds > 1e6) fail(2, "expected seconds from 0 to 1000000");
    runFrames(std::llround(seconds / host_.frameTime));
  } else if (name == "call") {
    if (words.size() != 2 && words.size() != 3) fail(2, "expected: call TYPE.Operation [VALUE]");
    auto dot = words[1].rfind('.');
    if (dot == std::string::npos) fail(2, "expected TYPE.Operation, got \"" + words[1] + "\"");
    Component& component = componentOf(words[1].substr(0, dot));
    std::string operationName = words[1].substr(dot + 1);
    const OperationInfo* operation = component.typeInfo() ? component.typeInfo()->operation(operationName) : nullptr;
    if (!operation) fail(2, component.typeName() + " has no operation " + operationName);
    if (operation->takesValue && words.size() != 3) fail(2, operationName + " needs a value");
    if (!operation->takesValue && words.size() == 3) fail(2, operationName + " takes no value");
    float value = words.size() == 3 ? static_cast<float>(number(words[2])) : 0.0f;
    try {
      operation->call(component, value);
    } catch (const std::exception& failure) {
      engine.log().error(component.typeName() + "." + operationName + " failed: " + failure.what());
    }
  } else if (name == "click" || name == "slide") {
    bool click = name == "click";
    if (click) need(2, "click TYPE.field");
    else need(3, "slide TYPE.field VALUE");
    Target target = resolveTarget(words[1]);
    if (click) {
      Button* button = dynamic_cast<Button*>(target.component);
      if (!button && target.object) button = target.object->getComponent<Button>();
      if (!button) fail(2, words[1] + " is not a button");
      if (!button->press()) engine.log().info("click " + words[1] + ": nothing happened");
    } else {
      Slider* slider = dynamic_cast<Slider*>(target.component);
      if (!slider && target.object) slider = target.object->getComponent<Slider>();
      if (!slider) fail(2, words[1] + " is not a slider");
      slider->setValue(static_cast<float>(number(words[2])));
    }
  } else if (name == "pointer-press") {
    need(1, "pointer-press");
    host_.input.pressPointer();  // seen by the next frame, as a mouse press before it would be
  } else if (name == "set") {
    need(3, "set TYPE.field VALUE");
    Target landed;
    std::string fieldName;
    auto parts = splitDots(words[1]);
    if (parts.size() < 2) fail(2, "expected TYPE.field, got \"" + words[1] + "\"");
    fieldName = parts.back();
    std::string owner = words[1].substr(0, words[1].size() - fieldName.size() - 1);
    landed = resolveTarget(owner);
    Component* component = landed.component;
    const FieldInfo* field = component && component->typeInfo() ? component->typeInfo()->field(fieldName) : nullptr;
    if (!field && landed.object) {
      for (const auto& candidate : landed.object->components()) {
        if (candidate->typeInfo() && (field = candidate->typeInfo()->field(fieldName))) {
          component = candidate.get();
          break;
        }
      }
    }
    if (!field) fail(2, "unknown name " + words[1]);
    FieldContext context;
    context.registry = &engine.types();
    context.findObject = [&](std::string_view path) { return engine.scene().findPath(path); };
    context.findTemplate = [&](std::string_view templateName) { return engine.templates().find(templateName); };
    try {
      field->set(*component, jsonOf(substitute(words[2])), context);
    } catch (const FieldError& problem) {
      fail(2, words[1] + ": " + problem.what());
    }
  } else if (name == "place") {
    need(5, "place TARGET X Y Z");
    Target target = resolveTarget(words[1]);
    if (!target.object) fail(2, "no object " + words[1]);
    Vector3 at{static_cast<float>(number(words[2])), static_cast<float>(number(words[3])),
               static_cast<float>(number(words[4]))};
    if (host_.place) host_.place(*target.object, at);
    else target.object->transform().setPosition(at);
  } else if (name == "keep") {
    need(3, "keep NAME QUERY");
    kept_[words[1]] = query(words[2]);
  } else if (name == "print") {
    need(2, "print QUERY");
    std::string text = query(words[1]).text;
    output_.push_back(text);
    std::printf("%s\n", text.c_str());
  } else if (name == "expect") {
    expect(words);
  } else {
    fail(2, "unknown command '" + name + "'");
  }
}

void ScriptRunner::expect(const std::vector<std::string>& words) {
  if (words.size() != 4) fail(2, "expected: expect QUERY OP VALUE");
  const std::string& op = words[2];
  static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">=", "contains", "!contains"};
  if (std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps)) fail(2, "unknown operator '" + op + "'");
  ScriptValue actual = query(words[1]);
  ScriptValue wanted = ScriptValue::of(substitute(words[3]));
  bool ok;
  if (op == "==") ok = actual.equals(wanted);
  else if (op == "!=") ok = !actual.equals(wanted);
  else if (op == "contains") ok = actual.text.find(wanted.text) != std::string::npos;
  else if (op == "!contains") ok = actual.text.find(wanted.text) == std::string::npos;
  else {
    if (!actual.number || !wanted.number) {
      ok = false;
    } else {
      double a = *actual.number;
      double b = *wanted.number;
      ok = op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
    }
  }
  if (ok) return;
  std::string shown = words[1] == "log" ? lastLines(actual.text, 8) : actual.text;
  fail(1, "expected " + words[1] + " " + op + " " + words[3] + ", got " + (shown.empty() ? "\"\"" : shown));
}

Component& ScriptRunner::componentOf(const std::string& typeName) {
  auto [type, index] = splitIndex(typeName);
  if (index < 0) fail(2, "bad index in " + typeName);
  if (!host_.engine.types().find(type)) fail(2, "unknown name " + type);
  Component* component = host_.engine.scene().findComponentOfType(type, index, true);
  if (!component) fail(2, "no " + typeName + " in scene " + host_.engine.scene().name());
  return *component;
}

void ScriptRunner::requireKnownTag(const std::string& tag) const {
  if (!host_.engine.knownTag(tag)) fail(2, "unknown tag " + tag);
}

ScriptRunner::Target ScriptRunner::resolveTarget(const std::string& name) {
  Scene& scene = host_.engine.scene();
  if (name.rfind("tag:", 0) == 0) {
    requireKnownTag(name.substr(4));
    SceneObject* object = scene.findWithTag(name.substr(4), true);
    if (!object) fail(2, "no object tagged " + name.substr(4));
    return {object, nullptr};
  }
  if (name.rfind("path:", 0) == 0) {
    SceneObject* object = scene.findPath(name.substr(5));
    if (!object) fail(2, "no object at " + name.substr(5));
    return {object, nullptr};
  }
  Target landed;
  walk(name, &landed);
  return landed;
}

ScriptValue ScriptRunner::query(const std::string& rawName) {
  std::string name = rawName;
  if (name.size() > 1 && name[0] == '$') return ScriptValue::of(substitute(name));
  Engine& engine = host_.engine;
  if (name == "log") return ScriptValue::of(engine.log().text());
  if (name == "timescale") return ScriptValue::of(formatNumber(engine.timeScale()));
  if (name == "scene") {
    const Scene& scene = engine.scene();
    return ScriptValue::of(scene.number() >= 0 ? std::to_string(scene.number()) : scene.name());
  }
  auto prefix = [&](const char* start) { return name.rfind(start, 0) == 0; };
  if (prefix("count.")) {
    requireKnownTag(name.substr(6));
    return ScriptValue::of(std::to_string(engine.scene().findAllWithTag(name.substr(6)).size()));
  }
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
  std::vector<std::string> parts = splitDots(name);
  Component* component = &componentOf(parts[0]);
  SceneObject* object = &component->object();
  std::optional<Json> value;  // set once the walk reaches a plain value
  for (std::size_t i = 1; i < parts.size(); ++i) {
    auto [segment, index] = splitIndex(parts[i]);
    if (index < 0) fail(2, "bad index in " + parts[i]);
    bool indexed = parts[i].find('[') != std::string::npos;
    if (value) {
      // Inside a plain value: list entries and vector components.
      const Json& v = *value;
      static const char* kAxes[] = {"x", "y", "z"};
      auto axis = std::find(std::begin(kAxes), std::end(kAxes), segment);
      if (v.is_array() && v.size() == 3 && axis != std::end(kAxes)) {
        value = v[static_cast<std::size_t>(axis - std::begin(kAxes))];
        continue;
      }
      fail(2, "unknown name " + name + " (" + segment + " is not part of a value)");
    }
    if (!object) fail(2, "unknown name " + name + " (a reference on the way is empty)");
    if (segment == "active") {
      value = object->activeInHierarchy();
      continue;
    }
    if (segment == "position") {
      value = Json::array({object->transform().position().x, object->transform().position().y,
                           object->transform().position().z});
      continue;
    }
    if (segment == "x" || segment == "y" || segment == "z") {
      Vector3 p = object->transform().position();
      value = segment == "x" ? p.x : segment == "y" ? p.y : p.z;
      continue;
    }
    if (segment == "name") {
      value = object->name();
      continue;
    }
    if (segment == "tag") {
      value = object->tag();
      continue;
    }
    const FieldInfo* field = nullptr;
    if (component && component->typeInfo()) field = component->typeInfo()->field(segment);
    if (!field) {
      for (const auto& candidate : object->components()) {
        if (candidate->typeInfo() && (field = candidate->typeInfo()->field(segment))) {
          component = candidate.get();
          break;
        }
      }
    }
    if (!field) fail(2, "unknown name " + name + " (no field " + segment + " on " + object->path() + ")");
    if (field->reference) {
      std::vector<SceneObject*> targets = field->targets(*component);
      bool isList = field->typeName.rfind("a list", 0) == 0;
      if (isList && !indexed) {
        if (i + 1 == parts.size()) {
          value = field->get(*component);
          continue;
        }
        fail(2, "unknown name " + name + " (" + segment + " is a list: use " + segment + "[N])");
      }
      std::size_t at = static_cast<std::size_t>(index);
      if (at >= targets.size()) fail(2, "unknown name " + name + " (" + segment + " has no entry " + std::to_string(at) + ")");
      object = targets[at];
      component = nullptr;
      if (i + 1 == parts.size()) value = object ? Json(object->path()) : Json(nullptr);
      continue;
    }
    value = field->get(*component);
    if (indexed) {
      if (!value->is_array() || static_cast<std::size_t>(index) >= value->size()) {
        fail(2, "unknown name " + name + " (" + segment + " has no entry " + std::to_string(index) + ")");
      }
      value = (*value)[static_cast<std::size_t>(index)];
    }
  }
  if (landed) *landed = Target{object, component};
  if (!value) {
    // The walk ended on an object or component itself.
    return ScriptValue::of(object ? object->path() : "null");
  }
  if (value->is_array() && value->size() == 3 && parts.back() == "position") {
    return ScriptValue::of(positionText({(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()}));
  }
  return ScriptValue::of(jsonText(*value));
}

}  // namespace bs
