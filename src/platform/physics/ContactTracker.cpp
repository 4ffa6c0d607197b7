/*
 * Gathers the touching pairs of a step through `add`, then `finish` compares them with the last
 * step's and writes the events in key order. `current_` fills during the step, while `previous_`
 * holds the last finished one, so `finish` must run once a step, after its adds. `forget` takes an
 * object out of `previous_`, so that no later exit is sent for it.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace bs {

void ContactTracker::add(std::uint32_t idA, const Handle<SceneObject>& a, std::uint32_t idB,
                         const Handle<SceneObject>& b, bool trigger) {
  // Two colliders of the same object touching each other are no contact.
  if (idA == idB) return;
  if (idA < idB) {
    // The lower id goes first and the handles swap with the ids, so (7, 3) and (3, 7) share one
    // key.
    current_.push_back({keyOf(idA, idB, trigger), a, b});
  } else {
    current_.push_back({keyOf(idB, idA, trigger), b, a});
  }
}

void ContactTracker::emit(std::vector<ContactEvent>& out, ContactEvent::Kind kind, const Touch& touch) {
  out.push_back({kind, touch.low, touch.high});
  out.push_back({kind, touch.high, touch.low});
}

// Most pairs of a step are the last step's pairs again: they are found in a table of the
// last step's keys, and only the new ones are sorted, then merged in key order.
void ContactTracker::finish(std::vector<ContactEvent>& out) {
  // At least twice as many slots as pairs, so every probe meets an empty slot and ends; a power of
  // two lets `mask` wrap the index. 20 pairs get 64 slots.
  std::size_t slots = 16;
  while (slots < previous_.size() * 2) slots *= 2;
  table_.assign(slots, 0);
  std::size_t mask = slots - 1;
  auto slotOf = [mask](std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;
  };
  for (std::size_t j = 0; j < previous_.size(); ++j) {
    std::size_t at = slotOf(previous_[j].key);
    while (table_[at] != 0) at = (at + 1) & mask;
    table_[at] = static_cast<std::uint32_t>(j + 1);
  }
  seen_.assign(previous_.size(), 0);
  fresh_.clear();
  for (const Touch& touch : current_) {
    std::size_t at = slotOf(touch.key);
    for (; table_[at] != 0; at = (at + 1) & mask) {
      if (previous_[table_[at] - 1].key == touch.key) break;
    }
    if (table_[at] != 0)
      seen_[table_[at] - 1] = 1;
    else
      fresh_.push_back(touch);
  }
  auto before = [](const Touch& a, const Touch& b) { return a.key < b.key; };
  std::sort(fresh_.begin(), fresh_.end(), before);
  // Several colliders of one object may have added the same new pair, which must enter once.
  // Repeats of an old pair merely set its seen mark again.
  fresh_.erase(std::unique(fresh_.begin(), fresh_.end(), [](const Touch& a, const Touch& b) { return a.key == b.key; }),
               fresh_.end());
  // Each touch is now marked in `seen_` or copied to `fresh_`, so the list is free to take the
  // merged result.
  current_.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < fresh_.size() || j < previous_.size()) {
    // A key is never in both lists, so a strict comparison is enough to choose the next one.
    if (j == previous_.size() || (i < fresh_.size() && before(fresh_[i], previous_[j]))) {
      const Touch& touch = fresh_[i++];
      emit(out, touch.trigger() ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter, touch);
      current_.push_back(touch);
    } else {
      const Touch& touch = previous_[j];
      if (seen_[j]) {
        if (touch.trigger()) emit(out, ContactEvent::Kind::TriggerStay, touch);
        current_.push_back(touch);
      } else if (touch.trigger()) {
        // A solid pair that ended reaches neither branch and leaves without an event.
        emit(out, ContactEvent::Kind::TriggerExit, touch);
      }
      ++j;
    }
  }
  std::swap(previous_, current_);
  current_.clear();
}

std::vector<SceneObject*> ContactTracker::forget(const SceneObject& object) {
  std::vector<SceneObject*> others;
  // Erasing keeps the order of the rest, so `previous_` stays sorted for the next merge.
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
