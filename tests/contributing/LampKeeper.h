#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Label.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// The component of docs/contributing.md's first walkthrough, kept as a fixture so the guide
// stays true: it counts the nights the lighthouse lamp burned, looking at it now and then,
// and writes the count on a label.
class LampKeeper : public Component {
 public:
  Handle<SceneObject> lamp;
  float checkEvery = 5.0f;
  Handle<Label> nightsShown;

  void onStart() override;
  void ResetNights() { nights_ = 0; }
  int nights() const { return nights_; }

  static void registerType(TypeRegistry& registry);

 private:
  Routine lookAtTheLamp();

  int nights_ = 0;
  bool wasBurning_ = false;
};

}  // namespace bs
