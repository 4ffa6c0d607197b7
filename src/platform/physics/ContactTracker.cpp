#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace bs {

void ContactTracker::add(std::uint32_t idA, SceneObject& a, const Handle<SceneObject>& handleA, std::uint32_t idB,
                         SceneObject& b, const Handle<SceneObject>& handleB, bool trigger) {
  if (idA == idB) return;
  if (idA < idB) {
    current_.push_back({idA, idB, trigger, &a, &b, handleA, handleB});
  } else {
    current_.push_back({idB, idA, trigger, &b, &a, handleB, handleA});
  }
}

bool ContactTracker::before(const Touch& a, const Touch& b) {
  if (a.lowId != b.lowId) return a.lowId < b.lowId;
  if (a.highId != b.highId) return a.highId < b.highId;
  return a.trigger < b.trigger;
}

bool ContactTracker::same(const Touch& a, const Touch& b) {
  return a.lowId == b.lowId && a.highId == b.highId && a.trigger == b.trigger;
}

void ContactTracker::emit(std::vector<ContactEvent>& out, ContactEvent::Kind kind, const Touch& touch) {
  out.push_back({kind, touch.lowHandle, touch.highHandle});
  out.push_back({kind, touch.highHandle, touch.lowHandle});
}

void ContactTracker::finish(std::vector<ContactEvent>& out) {
  std::sort(current_.begin(), current_.end(), before);
  current_.erase(std::unique(current_.begin(), current_.end(), same), current_.end());
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < current_.size() || j < previous_.size()) {
    bool takeNew = j == previous_.size() || (i < current_.size() && before(current_[i], previous_[j]));
    bool takeOld = i == current_.size() || (j < previous_.size() && before(previous_[j], current_[i]));
    if (takeNew) {
      const Touch& touch = current_[i++];
      emit(out, touch.trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter, touch);
    } else if (takeOld) {
      const Touch& touch = previous_[j++];
      if (touch.trigger) emit(out, ContactEvent::Kind::TriggerExit, touch);
    } else {
      const Touch& touch = current_[i++];
      ++j;
      if (touch.trigger) emit(out, ContactEvent::Kind::TriggerStay, touch);
    }
  }
  std::swap(previous_, current_);
  current_.clear();
}

std::vector<SceneObject*> ContactTracker::forget(const SceneObject& object) {
  std::vector<SceneObject*> others;
  std::erase_if(previous_, [&](const Touch& touch) {
    if (touch.low != &object && touch.high != &object) return false;
    if (touch.trigger) others.push_back(touch.low == &object ? touch.high : touch.low);
    return true;
  });
  return others;
}

}  // namespace bs
