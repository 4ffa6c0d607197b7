/*
 * Records in the shared RoutineState what a suspending coroutine waits for, which the scheduler
 * reads once resume() returns.
 */
#include "platform/scene/Routine.h"

namespace bs {

namespace {
void suspendOn(std::coroutine_handle<Routine::promise_type> self, RoutineWait wait, double seconds) {
  RoutineState* state = self.promise().state;
  if (!state) return;
  state->wait = wait;
  state->seconds = seconds;
  // Resuming this innermost handle continues an awaited routine directly; its final awaiter then
  // hands control back to the parent.
  state->leaf = self;
}
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> self) const noexcept {
  suspendOn(self, RoutineWait::Seconds, seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> self) const noexcept {
  suspendOn(self, RoutineWait::NextFrame, 0.0);
}

void NextFixedStep::await_suspend(std::coroutine_handle<Routine::promise_type> self) const noexcept {
  suspendOn(self, RoutineWait::NextFixedStep, 0.0);
}

}  // namespace bs
