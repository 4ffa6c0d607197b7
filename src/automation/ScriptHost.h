#pragma once

#include <functional>

#include "platform/core/Vector3.h"

namespace bs {

class AudioService;
class Engine;
class Input;
class PreferenceStore;
class SceneObject;
class WidgetSystem;

// What a scenario script drives: the running game's engine and services, and how to run
// one frame of it.
struct ScriptHost {
  Engine& engine;
  WidgetSystem& widgets;
  Input& input;
  PreferenceStore* preferences = nullptr;
  AudioService* audio = nullptr;
  std::function<void()> frame;  // one frame at the frame time
  float frameTime = 1.0f / 60.0f;
  // Moves an object as `place` does (also warping a navigation agent); plain transform
  // placement when not set.
  std::function<void(SceneObject&, Vector3)> place;
  // Hands the game to the autopilot (true) or back to the script (false); unset where the
  // game has none.
  std::function<void(bool)> autopilot;
};

}  // namespace bs
