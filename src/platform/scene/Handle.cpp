/*
 * Hands out numbered slots for live pointers and takes them back, reusing freed numbers before
 * growing the table.
 */
#include "platform/scene/Handle.h"

namespace bs {

std::uint32_t SlotTable::acquire(void* pointer) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
    // Growth may move the vector's storage, so the copy that lookup reads is refreshed here; reuse
    // moves nothing.
    first_ = slots_.data();
    count_ = static_cast<std::uint32_t>(slots_.size());
  }
  slots_[index].pointer = pointer;
  return index;
}

void SlotTable::release(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.pointer = nullptr;
  // Skip 0 on wrap-around: generation 0 means "never set".
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(index);
}

}  // namespace bs
