#pragma once

#include <deque>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class Label;
class SceneObject;
class TypeRegistry;

// A new player's first hints, each at the moment it matters: the helm as the level starts,
// the island button when it first shows, the guns when an enemy first comes near. Each is
// shown once ever, remembered in the preference store (not in the profile, which is the
// player's progress), one at a time for a few seconds of game time. A hint takes no
// controls and stops no time.
class FirstPlayHints : public Component {
 public:
  Handle<SceneObject> panel;
  Handle<Label> label;
  Handle<SceneObject> islandButton;  // the island-menu button; its first showing is a hint
  float enemyNear = 70.0f;
  float hintSeconds = 10.0f;

  void onStart() override;
  void onFrame() override;

  // The hints, in the order they may come, and the preference key that says one was shown.
  enum class Hint { Helm, Island, Guns };
  static std::string preferenceKey(Hint hint);
  // The hint's text with {Action} replaced by the first key that feeds the action.
  std::string textOf(Hint hint) const;

  static void registerType(TypeRegistry& registry);

 private:
  bool wasShown(Hint hint) const;
  void ask(Hint hint);
  bool enemyIsNear() const;

  std::deque<Hint> waiting_;
  bool asked_[3] = {false, false, false};
  bool showing_ = false;
  float shownFor_ = 0.0f;
};

}  // namespace bs
