/*
 * Keeps the padded bounds of bodies in order along x, so that a box search looks at a short
 * stretch of the list. After clear and add the bounds are still zeros, so refresh must run before
 * a search: it reads them, parts wide bodies from sorted ones and rebuilds lowX_. findAlong reuses
 * the result of an earlier find as long as epoch_ is the same and drift_ shows that no body can
 * have slipped in unnoticed.
 */
#include "platform/physics/BoundsIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsBody.h"

namespace bs {

void BoundsIndex::clear() {
  sorted_.clear();
  lowX_.clear();
  wide_.clear();
  // Makes every kept Nearby stale, since its pointers may name bodies that are no longer in the
  // index.
  ++epoch_;
  fresh_ = true;
}

void BoundsIndex::add(PhysicsBody& body) { sorted_.push_back({{}, {}, &body}); }

BoundsIndex::Entry BoundsIndex::padded(PhysicsBody& body) const {
  Vector3 pad{padding_, padding_, padding_};
  return {body.low() - pad, body.high() + pad, &body};
}

float BoundsIndex::read(Entry& entry) const {
  Entry now = padded(*entry.body);
  float moved = std::max({std::abs(now.low.x - entry.low.x), std::abs(now.low.y - entry.low.y),
                          std::abs(now.low.z - entry.low.z), std::abs(now.high.x - entry.high.x),
                          std::abs(now.high.y - entry.high.y), std::abs(now.high.z - entry.high.z)});
  entry = now;
  return moved;
}

void BoundsIndex::refresh() {
  float moved = 0.0f;
  bool measurable = true;
  auto readAll = [&](std::vector<Entry>& entries) {
    for (Entry& entry : entries) {
      float by = read(entry);
      if (!std::isfinite(by)) measurable = false;  // max would drop a NaN
      moved = std::max(moved, by);
    }
  };
  readAll(sorted_);
  readAll(wide_);
  if (!measurable) {
    // A move that is not finite cannot be added to drift_, so kept results are dropped instead.
    ++epoch_;
  } else if (!fresh_) {  // after clear() the old bounds are zeros, and the epoch is new anyway
    drift_ += moved;
  }
  fresh_ = false;
  // The padding counts too: a body 63 long with a padding of 1 measures 65 and is wide.
  auto isWide = [](const Entry& entry) { return entry.high.x - entry.low.x > kWide; };
  // The lists are parted anew only when some body has crossed the limit, so the sorted order
  // otherwise survives for the insertion sort.
  if (std::any_of(sorted_.begin(), sorted_.end(), isWide) || !std::all_of(wide_.begin(), wide_.end(), isWide)) {
    std::vector<Entry> all = std::move(sorted_);
    all.insert(all.end(), wide_.begin(), wide_.end());
    sorted_.clear();
    wide_.clear();
    for (const Entry& entry : all) (isWide(entry) ? wide_ : sorted_).push_back(entry);
  }
  widest_ = 0.0f;
  for (std::size_t i = 0; i < sorted_.size(); ++i) {
    widest_ = std::max(widest_, sorted_[i].high.x - sorted_[i].low.x);
    for (std::size_t j = i; j > 0 && sorted_[j].low.x < sorted_[j - 1].low.x; --j) std::swap(sorted_[j], sorted_[j - 1]);
  }
  lowX_.resize(sorted_.size());
  for (std::size_t i = 0; i < sorted_.size(); ++i) lowX_[i] = sorted_[i].low.x;
}

void BoundsIndex::find(Vector3 low, Vector3 high, std::vector<PhysicsBody*>& out) const {
  for (const Entry& entry : wide_) {
    // meets leaves out this side of the x test, because the sorted list settles it by position;
    // here it has to be made.
    if (entry.low.x <= high.x && meets(entry, low, high)) out.push_back(entry.body);
  }
  // Entries starting beyond the box's far end cannot meet it, nor can those starting
  // more than the widest length before its near end.
  std::size_t end = static_cast<std::size_t>(std::upper_bound(lowX_.begin(), lowX_.end(), high.x) - lowX_.begin());
  // With a widest length of 10 and a box starting at 50, a body starting before 40 ends before the
  // box.
  float earliest = low.x - widest_;
  for (std::size_t at = end; at > 0;) {
    --at;
    if (lowX_[at] < earliest) break;
    if (meets(sorted_[at], low, high)) out.push_back(sorted_[at].body);
  }
}

void BoundsIndex::findAlong(Vector3 low, Vector3 high, Vector3 ahead, float grow, Nearby& nearby,
                            std::vector<PhysicsBody*>& out) const {
  // Anything meeting the box now met it grown by `moved` then, so met the box searched.
  // The thousandth covers the rounding of the sums.
  double moved = drift_ - nearby.drift + 1e-3;
  bool holds = nearby.epoch == epoch_ && low.x - moved >= nearby.low.x && low.y - moved >= nearby.low.y &&
               low.z - moved >= nearby.low.z && high.x + moved <= nearby.high.x && high.y + moved <= nearby.high.y &&
               high.z + moved <= nearby.high.z;
  if (!holds) {
    Vector3 to = low + ahead;
    Vector3 toHigh = high + ahead;
    // Covers the box both here and at the end of its way: from x 10 to 11, with 5 ahead and a grow
    // of 2, it searches 8 to 18. At 14 to 15 with a drift of 1 the result still holds; at 17 to 18
    // it is searched again.
    nearby.low = {std::min(low.x, to.x) - grow, std::min(low.y, to.y) - grow, std::min(low.z, to.z) - grow};
    nearby.high = {std::max(high.x, toHigh.x) + grow, std::max(high.y, toHigh.y) + grow,
                   std::max(high.z, toHigh.z) + grow};
    nearby.bodies.clear();
    find(nearby.low, nearby.high, nearby.bodies);
    nearby.drift = drift_;
    nearby.epoch = epoch_;
  }
  for (PhysicsBody* body : nearby.bodies) {
    // The kept list may hold bodies that have since moved away, so each is tested with its present
    // bounds.
    Entry entry = padded(*body);
    if (entry.low.x <= high.x && meets(entry, low, high)) out.push_back(body);
  }
}

}  // namespace bs
