#pragma once
// The return type of a timed routine: a C++20 coroutine that the scheduler
// (Routines) owns and resumes. Routines are created suspended; the scheduler
// runs their first step inside its start call.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace quiz {

class Routines;

// What a suspended routine waits for.
struct Wake {
  enum class Kind { Now, Time, NextFrame };
  Kind kind = Kind::Now;
  std::int64_t atMicros = 0;   // Kind::Time: first frame time at or after this
  std::int64_t afterFrame = 0; // never resumed in the frame it started waiting in
};

class Routine {
 public:
  struct promise_type {
    Routines* scheduler = nullptr;
    Wake wake;
    std::exception_ptr failure;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  // Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace quiz
