#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace bs {

// What a suspended routine waits for.
enum class RoutineWait { Nothing, Seconds, NextFrame, NextFixedStep };

// Shared by a routine and the routines it awaits: the innermost one suspended is the
// one to resume.
struct RoutineState {
  RoutineWait wait = RoutineWait::Nothing;
  double seconds = 0.0;           // asked for by the last WaitSeconds
  double resumeAt = 0.0;          // scaled time since start, for Seconds
  long long suspendedFrame = 0;   // frame count when it suspended
  long long suspendedStep = 0;    // fixed step count when it suspended
  std::coroutine_handle<> leaf;   // innermost suspended coroutine
  bool finished = false;
  bool running = false;
  std::exception_ptr failure;
};

// A resumable routine owned by a component:
//   Routine Burn() { co_await waitSeconds(5); ... co_await nextFrame(); ... }
// Started with Component::startRoutine; a routine may also co_await another Routine.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        promise_type& promise = self.promise();
        if (promise.continuation) return promise.continuation;
        if (promise.state) {
          promise.state->finished = true;
          promise.state->failure = promise.failure;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inside the caller until it finishes.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
      child.promise().state = parent.promise().state;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Suspends the routine for seconds of game (scaled) time; at least until the next frame.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const noexcept;
  void await_resume() const noexcept {}
};

// Suspends until the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const noexcept;
  void await_resume() const noexcept {}
};

// Suspends until after the next fixed step's physics and contacts.
struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(double seconds) { return WaitSeconds{seconds}; }
inline NextFrame nextFrame() { return NextFrame{}; }
inline NextFixedStep nextFixedStep() { return NextFixedStep{}; }

}  // namespace bs
