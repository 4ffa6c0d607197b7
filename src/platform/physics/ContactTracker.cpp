#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace bs {

void ContactTracker::add(std::uint32_t idA, const Handle<SceneObject>& a, std::uint32_t idB,
                         const Handle<SceneObject>& b, bool trigger) {
  if (idA == idB) return;
  if (idA < idB) {
    current_.push_back({keyOf(idA, idB, trigger), a, b});
  } else {
    current_.push_back({keyOf(idB, idA, trigger), b, a});
  }
}

void ContactTracker::emit(std::vector<ContactEvent>& out, ContactEvent::Kind kind, const Touch& touch) {
  out.push_back({kind, touch.low, touch.high});
  out.push_back({kind, touch.high, touch.low});
}

void ContactTracker::finish(std::vector<ContactEvent>& out) {
  auto before = [](const Touch& a, const Touch& b) { return a.key < b.key; };
  std::sort(current_.begin(), current_.end(), before);
  current_.erase(std::unique(current_.begin(), current_.end(), [](const Touch& a, const Touch& b) { return a.key == b.key; }),
                 current_.end());
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < current_.size() || j < previous_.size()) {
    bool takeNew = j == previous_.size() || (i < current_.size() && before(current_[i], previous_[j]));
    bool takeOld = i == current_.size() || (j < previous_.size() && before(previous_[j], current_[i]));
    if (takeNew) {
      const Touch& touch = current_[i++];
      emit(out, touch.trigger() ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter, touch);
    } else if (takeOld) {
      const Touch& touch = previous_[j++];
      if (touch.trigger()) emit(out, ContactEvent::Kind::TriggerExit, touch);
    } else {
      const Touch& touch = current_[i++];
      ++j;
      if (touch.trigger()) emit(out, ContactEvent::Kind::TriggerStay, touch);
    }
  }
  std::swap(previous_, current_);
  current_.clear();
}

std::vector<SceneObject*> ContactTracker::forget(const SceneObject& object) {
  std::vector<SceneObject*> others;
  std::erase_if(previous_, [&](const Touch& touch) {
    SceneObject* low = touch.low.get();
    SceneObject* high = touch.high.get();
    if (low != &object && high != &object) return false;
    SceneObject* other = low == &object ? high : low;
    if (touch.trigger() && other) others.push_back(other);
    return true;
  });
  return others;
}

}  // namespace bs
