#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/PhysicsStep.h"

namespace bs {

class SceneObject;

// Turns the set of touching object pairs of each step into enter, stay and exit events.
// Pairs are kept per object (two colliders of one object touching the same other object
// are one contact), trigger overlaps apart from solid contacts, in a fixed order so the
// same run gives the same events.
class ContactTracker {
 public:
  struct Touch {
    std::uint32_t lowId = 0;  // world ids of the two objects, lowId < highId
    std::uint32_t highId = 0;
    bool trigger = false;
    SceneObject* low = nullptr;
    SceneObject* high = nullptr;
    Handle<SceneObject> lowHandle;
    Handle<SceneObject> highHandle;
  };

  // One pair found touching in this step, in either order of the two objects.
  void add(std::uint32_t idA, SceneObject& a, const Handle<SceneObject>& handleA, std::uint32_t idB, SceneObject& b,
           const Handle<SceneObject>& handleB, bool trigger);
  // Compares this step's pairs with the last step's: new trigger pairs enter, lasting ones
  // stay, missing ones exit; new solid pairs give collision enter. Both sides hear of each.
  void finish(std::vector<ContactEvent>& out);
  // The object is being destroyed: its overlaps are dropped and the other objects of its
  // trigger overlaps returned, so they can be told at once.
  std::vector<SceneObject*> forget(const SceneObject& object);
  std::size_t contactCount() const { return previous_.size(); }

 private:
  static bool before(const Touch& a, const Touch& b);
  static bool same(const Touch& a, const Touch& b);
  static void emit(std::vector<ContactEvent>& out, ContactEvent::Kind kind, const Touch& touch);

  std::vector<Touch> current_;
  std::vector<Touch> previous_;
};

}  // namespace bs
