/*
 * Owns the coroutine frames of started routines and resumes each when its wait is over. start()
 * and the two resume methods go through run(), which resumes the innermost suspended coroutine,
 * then destroys a finished or stopped entry or notes when it suspended. Stopped entries stay in
 * the list while iterating_ is above zero, and compact() drops them once no pass is active.
 */
#include "platform/scene/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace bs {

RoutineScheduler::~RoutineScheduler() { stopEverything(); }

void RoutineScheduler::start(Component& owner, Routine routine, const Time& time, Log& log) {
  Routine::Handle top = routine.release();
  if (!top) return;
  // Allocated on its own so that the state address kept in the promise survives growth of
  // entries_.
  auto entry = std::make_unique<Entry>();
  entry->owner = &owner;
  entry->top = top;
  entry->state.leaf = top;
  top.promise().state = &entry->state;
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  // The routine may start or stop others while it runs; the raised count keeps compact() from
  // shifting entries under a loop further up.
  ++iterating_;
  run(ref, time, log);
  --iterating_;
  if (iterating_ == 0) compact();
}

void RoutineScheduler::run(Entry& entry, const Time& time, Log& log) {
  entry.state.wait = RoutineWait::Nothing;
  entry.state.running = true;
  entry.state.leaf.resume();
  entry.state.running = false;
  if (entry.state.finished) {
    // A failure in an awaited routine is rethrown in the one awaiting it, so what arrives here is
    // what the outermost routine let escape.
    if (entry.state.failure) {
      std::string what = "unknown failure";
      try {
        std::rethrow_exception(entry.state.failure);
      } catch (const std::exception& failure) {
        what = failure.what();
      } catch (...) {
      }
      log.error("routine of " + entry.owner->typeName() + " on '" + entry.owner->object().name() +
                "' failed: " + what);
    }
    destroy(entry);
    return;
  }
  if (entry.stopped) {
    destroy(entry);
    return;
  }
  entry.state.suspendedFrame = time.frameCount;
  entry.state.suspendedStep = time.fixedStepCount;
  // A 5 second wait begun at 10 is due at 15.
  entry.state.resumeAt = time.sinceStart + entry.state.seconds;
}

void RoutineScheduler::destroy(Entry& entry) {
  entry.stopped = true;
  if (entry.top) {
    // Destroying the outer frame also destroys any routine it was awaiting.
    entry.top.destroy();
    entry.top = {};
  }
}

void RoutineScheduler::stopAll(const Component& owner) {
  for (auto& entry : entries_) {
    if (entry->owner != &owner || entry->stopped) continue;
    // A routine may stop its own owner, and a frame that is executing cannot be destroyed under
    // itself.
    if (entry->state.running) {
      entry->stopped = true;  // destroyed once it suspends
    } else {
      destroy(*entry);
    }
  }
  if (iterating_ == 0) compact();
}

void RoutineScheduler::stopEverything() {
  for (auto& entry : entries_) {
    if (!entry->state.running) destroy(*entry);
    else entry->stopped = true;
  }
  if (iterating_ == 0) compact();
}

void RoutineScheduler::resumeFixedStep(const Time& time, Log& log) {
  ++iterating_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.stopped || entry.state.wait != RoutineWait::NextFixedStep) continue;
    // One that suspended at step count 7 is passed over while the count is still 7, so a routine
    // that waits again at once is not resumed twice in a step.
    if (entry.state.suspendedStep >= time.fixedStepCount) continue;
    run(entry, time, log);
  }
  --iterating_;
  if (iterating_ == 0) compact();
}

void RoutineScheduler::resumeFrame(const Time& time, Log& log) {
  ++iterating_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.stopped || entry.state.suspendedFrame >= time.frameCount) continue;
    // The 1e-9 allowance lets a wait end on the intended frame when summed frame times fall just
    // short of it.
    bool due = entry.state.wait == RoutineWait::NextFrame ||
               (entry.state.wait == RoutineWait::Seconds && time.sinceStart >= entry.state.resumeAt - 1e-9);
    if (due) run(entry, time, log);
  }
  --iterating_;
  if (iterating_ == 0) compact();
}

void RoutineScheduler::compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->stopped; });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->stopped; }));
}

std::size_t RoutineScheduler::countFor(const Component& owner) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
    return !entry->stopped && entry->owner == &owner;
  }));
}

}  // namespace bs
