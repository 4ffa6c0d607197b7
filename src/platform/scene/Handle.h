#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace bs {

class SceneObject;
class Component;

// Slots for every live object and component of the process. A slot's generation rises
// when its occupant is destroyed, so old handles read null instead of dangling.
class SlotTable {
 public:
  struct Slot {
    void* pointer = nullptr;
    std::uint32_t generation = 1;
  };

  static SlotTable& instance() { return table_; }

  std::uint32_t acquire(void* pointer);
  void release(std::uint32_t index);
  void* lookup(std::uint32_t index, std::uint32_t generation) const {
    if (index >= count_) return nullptr;
    const Slot& slot = first_[index];
    return slot.generation == generation ? slot.pointer : nullptr;
  }
  std::uint32_t generation(std::uint32_t index) const { return slots_[index].generation; }

 private:
  // Set up before any other static object (no guard to test on each lookup), so it
  // outlives every object and component.
  static SlotTable table_;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  // slots_'s start and length, kept beside it: every handle lookup reads just these.
  Slot* first_ = nullptr;
  std::uint32_t count_ = 0;
};

constinit inline SlotTable SlotTable::table_{};

// Thrown when game code goes through a handle whose target is gone; caught and logged
// at the engine's call site like any other failure of a component.
class NullReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Slots hold SceneObject* or Component*; handles cast through the right one.
template <typename T>
struct HandleBase {
  using type = Component;
};
template <>
struct HandleBase<SceneObject> {
  using type = SceneObject;
};

// A reference to a scene object or a component that reads as null once the target is
// destroyed. T is SceneObject or a component class.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  // From a live target (null stays null).
  Handle(T* target);
  template <typename U>
    requires std::is_base_of_v<T, U> && (!std::is_same_v<T, U>)
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const {
    using Base = typename HandleBase<T>::type;
    void* p = SlotTable::instance().lookup(index_, generation_);
    return p ? static_cast<T*>(static_cast<Base*>(p)) : nullptr;
  }
  T* operator->() const {
    T* p = get();
    if (!p) throw NullReference("a reference to a removed or unset object was used");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { index_ = 0; generation_ = 0; }

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // no slot has generation 0, so a default handle is null
};

}  // namespace bs

namespace bs {

// Needs the complete SceneObject or Component type, which every caller has included.
template <typename T>
Handle<T>::Handle(T* target) {
  if (!target) return;
  const typename HandleBase<T>::type* base = target;
  index_ = base->slotIndex();
  generation_ = SlotTable::instance().generation(index_);
}

}  // namespace bs
