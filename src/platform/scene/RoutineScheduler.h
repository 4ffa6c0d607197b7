#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Routine.h"

namespace bs {

class Component;
class Log;
struct Time;

// Runs the routines of a scene's components at the frame's routine points.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine at once until it first waits.
  void start(Component& owner, Routine routine, const Time& time, Log& log);
  void stopAll(const Component& owner);
  void stopEverything();
  // Resumes routines waiting for this kind of moment: NextFixedStep after a fixed step,
  // NextFrame and Seconds at the frame's routine point.
  void resumeFixedStep(const Time& time, Log& log);
  void resumeFrame(const Time& time, Log& log);
  std::size_t count() const;
  std::size_t countFor(const Component& owner) const;

 private:
  struct Entry {
    Component* owner = nullptr;
    RoutineState state;
    Routine::Handle top;
    bool stopped = false;
  };
  void run(Entry& entry, const Time& time, Log& log);
  void destroy(Entry& entry);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  int iterating_ = 0;
};

}  // namespace bs
