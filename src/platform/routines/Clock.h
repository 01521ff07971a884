#pragma once
// The frame clock: sampled once per frame and shared by everything that
// measures time in a scene. Time is an integer count of microseconds so that
// 90 frames at 60 fps are exactly 1.5 s.
#include <cstdint>

namespace quiz {

class Clock {
 public:
  std::int64_t nowMicros() const { return now_; }
  double nowSeconds() const { return static_cast<double>(now_) / 1e6; }
  float frameSeconds() const { return frameSeconds_; }
  std::int64_t frameIndex() const { return frame_; }

  // Starts a new frame at the given time.
  void beginFrame(std::int64_t nowMicros, float frameSeconds) {
    now_ = nowMicros;
    frameSeconds_ = frameSeconds;
    ++frame_;
  }

 private:
  std::int64_t now_ = 0;
  float frameSeconds_ = 0.0f;
  std::int64_t frame_ = 0;
};

}  // namespace quiz
