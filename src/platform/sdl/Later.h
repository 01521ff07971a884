#pragma once
// Reports the platform gives after a delay of game time (an advertisement
// that has loaded, a sign-in that went through). When due, each is handed to
// the main-thread queue and runs in that frame. A scene change drops them all,
// since they may point into the old scene's controller.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/routines/Clock.h"

namespace quiz::sdl {

class Later {
 public:
  Later(const Clock& clock, MainThreadQueue& mainThread) : clock_(clock), mainThread_(mainThread) {}

  void after(double seconds, std::function<void()> task) {
    pending_.push_back({clock_.nowMicros() + static_cast<std::int64_t>(seconds * 1e6), std::move(task)});
  }
  // Call after the clock has moved and before the frame's reports run.
  void postDue() {
    std::vector<Pending> waiting;
    for (auto& p : pending_) {
      if (p.due <= clock_.nowMicros()) mainThread_.post(std::move(p.task), 0);
      else waiting.push_back(std::move(p));
    }
    pending_ = std::move(waiting);
  }
  void clear() { pending_.clear(); }
  bool empty() const { return pending_.empty(); }

 private:
  struct Pending {
    std::int64_t due;
    std::function<void()> task;
  };
  const Clock& clock_;
  MainThreadQueue& mainThread_;
  std::vector<Pending> pending_;
};

}  // namespace quiz::sdl
