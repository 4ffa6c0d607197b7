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
    // The world ids of the two objects (low < high) and the kind, in one number that
    // sorts as the events are delivered: by the low id, then the high id, solid first.
    std::uint64_t key = 0;
    Handle<SceneObject> low;
    Handle<SceneObject> high;
    bool trigger() const { return (key & 1u) != 0; }
  };

  // One pair found touching in this step, in either order of the two objects.
  void add(std::uint32_t idA, const Handle<SceneObject>& a, std::uint32_t idB, const Handle<SceneObject>& b,
           bool trigger);
  // Compares this step's pairs with the last step's: new trigger pairs enter, lasting ones
  // stay, missing ones exit; new solid pairs give collision enter. Both sides hear of each.
  void finish(std::vector<ContactEvent>& out);
  // The object is being destroyed: its overlaps are dropped and the other objects of its
  // trigger overlaps returned, so they can be told at once.
  std::vector<SceneObject*> forget(const SceneObject& object);
  std::size_t contactCount() const { return previous_.size(); }

 private:
  static std::uint64_t keyOf(std::uint32_t low, std::uint32_t high, bool trigger) {
    return (static_cast<std::uint64_t>(low) << 33) | (static_cast<std::uint64_t>(high) << 1) | (trigger ? 1u : 0u);
  }
  static void emit(std::vector<ContactEvent>& out, ContactEvent::Kind kind, const Touch& touch);

  std::vector<Touch> current_;
  std::vector<Touch> previous_;  // sorted by key, no two alike
  // Reused by finish: the last step's keys by hash (index + 1, 0 for empty), which of
  // them were seen again, and the pairs new in this step.
  std::vector<std::uint32_t> table_;
  std::vector<char> seen_;
  std::vector<Touch> fresh_;
};

}  // namespace bs
