#pragma once
// The three things a timed routine can wait for: a number of seconds, one
// frame, or the length of a clip. Use them as `co_await seconds(1.5f);`.
#include "platform/routines/Routine.h"

namespace quiz {

struct SecondsWait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct FrameWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

inline SecondsWait seconds(double s) { return SecondsWait{s}; }
inline FrameWait nextFrame() { return FrameWait{}; }

// A clip's length is a number of seconds known to the audio source; the
// wait itself is a seconds wait.
inline SecondsWait clipLength(double lengthSeconds) { return SecondsWait{lengthSeconds}; }

}  // namespace quiz
