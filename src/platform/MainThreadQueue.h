#pragma once
// Reports of the platform (advertisements, sign-in) wait here until the main
// loop hands them to the game between frames.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/routines/Clock.h"

namespace quiz {

class MainThreadQueue {
 public:
  explicit MainThreadQueue(const Clock& clock) : clock_(clock) {}
  // Runs `task` in a later frame: `framesLater` = 1 is the next frame.
  void post(std::function<void()> task, int framesLater = 1) {
    pending_.push_back({clock_.frameIndex() + framesLater, std::move(task)});
  }
  // Runs every task that is due, in the order they were posted.
  void runDue() {
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending_) (p.frame <= clock_.frameIndex() ? due : later).push_back(std::move(p));
    pending_ = std::move(later);
    for (auto& p : due) p.task();
  }
  void clear() { pending_.clear(); }

 private:
  struct Pending {
    std::int64_t frame;
    std::function<void()> task;
  };
  const Clock& clock_;
  std::vector<Pending> pending_;
};

}  // namespace quiz
