#pragma once

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/TemplateRef.h"

namespace bs::test {

// Every hook call of every Recorder, as "name:hook", in call order.
std::vector<std::string>& calls();
// The calls that mention this recorder's name.
std::vector<std::string> callsOf(const std::string& name);

class Recorder : public Component {
 public:
  std::string label;  // defaults to the object's name
  int frames = 0;
  int fixedSteps = 0;

  void onCreate() override { note("create"); }
  void onStart() override { note("start"); }
  void onFrame() override {
    ++frames;
    note("frame");
  }
  void onFixedStep() override {
    ++fixedSteps;
    note("fixed");
  }
  void onActivate() override { note("activate"); }
  void onDeactivate() override { note("deactivate"); }
  void onRemove() override { note("remove"); }
  void onTriggerEnter(SceneObject& other) override { note("enter " + other.name()); }
  void onTriggerStay(SceneObject& other) override { note("stay " + other.name()); }
  void onTriggerExit(SceneObject& other) override { note("exit " + other.name()); }
  void onCollisionEnter(SceneObject& other) override { note("hit " + other.name()); }

  void note(const std::string& what) { calls().push_back((label.empty() ? object().name() : label) + ":" + what); }
};

// A component with one field of each kind a scene file can set.
class Settings : public Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 1.5f;
  std::string text;
  Vector3 offset;
  Color tint;
  Handle<SceneObject> target;
  Handle<Recorder> recorder;
  TemplateRef spawnable;
  std::vector<Handle<SceneObject>> targets;
  std::vector<std::string> words;
  OperationBinding onPress;
  int presses = 0;
  float lastValue = 0;

  void Press() { ++presses; }
  void SetValue(float value) { lastValue = value; }
  // Operations only a script can call: several values, a result, a function of its values alone.
  std::string Describe(float value, int times, bool loud) const {
    return text + " " + std::to_string(value * static_cast<float>(times)).substr(0, 4) + (loud ? "!" : "");
  }
  static float Halve(float value) { return value / 2.0f; }
};

void registerTestComponents(Engine& engine);

}  // namespace bs::test
