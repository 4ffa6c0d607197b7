#include "platform/physics/BoundsIndex.h"

#include <algorithm>

#include "platform/physics/PhysicsBody.h"

namespace bs {

void BoundsIndex::clear() {
  sorted_.clear();
  lowX_.clear();
  wide_.clear();
}

void BoundsIndex::add(PhysicsBody& body) { sorted_.push_back({{}, {}, &body}); }

void BoundsIndex::read(Entry& entry) const {
  Vector3 pad{padding_, padding_, padding_};
  entry.low = entry.body->low() - pad;
  entry.high = entry.body->high() + pad;
}

void BoundsIndex::refresh() {
  for (Entry& entry : sorted_) read(entry);
  for (Entry& entry : wide_) read(entry);
  auto isWide = [](const Entry& entry) { return entry.high.x - entry.low.x > kWide; };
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
    if (entry.low.x <= high.x && meets(entry, low, high)) out.push_back(entry.body);
  }
  // Entries starting beyond the box's far end cannot meet it, nor can those starting
  // more than the widest length before its near end.
  std::size_t end = static_cast<std::size_t>(std::upper_bound(lowX_.begin(), lowX_.end(), high.x) - lowX_.begin());
  float earliest = low.x - widest_;
  for (std::size_t at = end; at > 0;) {
    --at;
    if (lowX_[at] < earliest) break;
    if (meets(sorted_[at], low, high)) out.push_back(sorted_[at].body);
  }
}

}  // namespace bs
