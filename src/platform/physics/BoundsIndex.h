#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector3.h"

namespace bs {

class PhysicsBody;

// The bounds of the world's bodies (projectiles apart), sorted along x: the pairs whose
// bounds meet come from one sweep along the list, and a projectile or a ray finds what
// lies along its way with a binary search and a short scan. Bodies much longer than the
// rest along x (the sea) are kept apart and looked at by every search. Bounds change
// every step as ships sail, but their order hardly does: an insertion sort from the last
// order costs next to nothing.
class BoundsIndex {
 public:
  // Bodies longer than this along x (world units) are not sorted.
  static constexpr float kWide = 64.0f;

  // Every body's bounds are grown by `padding` (world units) each way, so that bodies
  // closer than twice that pair up although their bounds do not quite meet.
  explicit BoundsIndex(float padding) : padding_(padding) {}

  // Starts again from no bodies (when bodies came or went).
  void clear();
  void add(PhysicsBody& body);
  // Reads every body's bounds afresh and sorts.
  void refresh();
  // Every body whose bounds meet the box from low to high, in no set order.
  void find(Vector3 low, Vector3 high, std::vector<PhysicsBody*>& out) const;

  // What one search found for a box that moves on a little each step (a projectile's),
  // kept for the steps after it.
  struct Nearby {
    std::vector<PhysicsBody*> bodies;  // the bodies meeting the box searched, as they were
    Vector3 low;                       // the box searched
    Vector3 high;
    double drift = 0.0;       // the index's drift when it was searched
    std::uint64_t epoch = 0;  // the index's epoch then; 0 before the first search
  };
  // The same bodies as find, for a box expected to move by `ahead` (world units) in the
  // next few steps. It searches the box grown along that way and by `grow` (world units)
  // all round, keeps what it found in `nearby`, and picks from that for as long as the box,
  // grown by how far any bounds moved since, stays inside the box searched.
  void findAlong(Vector3 low, Vector3 high, Vector3 ahead, float grow, Nearby& nearby,
                 std::vector<PhysicsBody*>& out) const;
  // Calls visit(a, b) once for every two bodies whose bounds meet, in an order that
  // depends only on the bodies and where they are.
  template <typename Visit>
  void forEachPair(Visit&& visit) const;
  std::size_t size() const { return sorted_.size() + wide_.size(); }

 private:
  struct Entry {
    Vector3 low;
    Vector3 high;
    PhysicsBody* body;
  };
  // The body's bounds grown by the padding, as the index keeps them.
  Entry padded(PhysicsBody& body) const;
  // Reads the body's bounds afresh, and returns the most any side of them moved.
  float read(Entry& entry) const;
  static bool meets(const Entry& entry, Vector3 low, Vector3 high) {
    return entry.high.x >= low.x && entry.low.y <= high.y && entry.high.y >= low.y && entry.low.z <= high.z &&
           entry.high.z >= low.z;
  }

  std::vector<Entry> sorted_;  // by low x
  std::vector<float> lowX_;    // sorted_'s low x alone: the searches run over this
  std::vector<Entry> wide_;
  float widest_ = 0.0f;  // longest along x among the sorted
  float padding_;
  // How far any bounds may have moved since: the sum, over the refreshes, of the most any
  // side moved in each. A new set of bodies (or bounds that are not numbers) starts a new
  // epoch instead, which nothing kept from before can match.
  double drift_ = 0.0;
  std::uint64_t epoch_ = 1;
  bool fresh_ = true;  // cleared since the last refresh: nothing to measure against
};

template <typename Visit>
void BoundsIndex::forEachPair(Visit&& visit) const {
  for (std::size_t i = 0; i < sorted_.size(); ++i) {
    const Entry& a = sorted_[i];
    for (std::size_t j = i + 1; j < sorted_.size() && sorted_[j].low.x <= a.high.x; ++j) {
      if (meets(sorted_[j], a.low, a.high)) visit(*a.body, *sorted_[j].body);
    }
  }
  for (std::size_t i = 0; i < wide_.size(); ++i) {
    const Entry& a = wide_[i];
    for (std::size_t j = i + 1; j < wide_.size(); ++j) {
      if (wide_[j].low.x <= a.high.x && meets(wide_[j], a.low, a.high)) visit(*a.body, *wide_[j].body);
    }
    for (const Entry& b : sorted_) {
      if (b.low.x > a.high.x) break;
      if (meets(b, a.low, a.high)) visit(*a.body, *b.body);
    }
  }
}

}  // namespace bs
