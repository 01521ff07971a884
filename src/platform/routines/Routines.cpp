/*
 * Runs named coroutines over frames. Starting one runs it up to its first wait, where
 * await_suspend records in the promise when it may go on; tick() compares that record with the
 * clock and resumes what is due. Each resumption goes through run(), which also cleans up routines
 * that finished, failed or were stopped during their own step. The clock must therefore enter its
 * new frame before tick() is called.
 */
#include "platform/routines/Routines.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/log/EventLog.h"

namespace quiz {

void SecondsWait::await_suspend(Routine::Handle handle) const {
  const Clock& clock = handle.promise().scheduler->clock();
  // Negative and NaN lengths count as zero, which still waits for a later frame.
  const double length = seconds > 0.0 ? seconds : 0.0;
  // A 0.5 s wait begun at 1,500,000 microseconds is over in the first later frame at or past
  // 2,000,000.
  handle.promise().wake = Wake{Wake::Kind::Time,
                               clock.nowMicros() + std::llround(length * 1e6),
                               clock.frameIndex()};
}

void FrameWait::await_suspend(Routine::Handle handle) const {
  const Clock& clock = handle.promise().scheduler->clock();
  handle.promise().wake = Wake{Wake::Kind::NextFrame, 0, clock.frameIndex()};
}

Routines::Routines(const Clock& clock, EventLog* log) : clock_(clock), log_(log) {}

Routines::~Routines() {
  for (auto& instance : instances_) {
    if (instance->handle) instance->handle.destroy();
    instance->handle = {};
  }
}

void Routines::define(const std::string& name, std::function<Routine()> make) {
  plain_[name] = std::move(make);
}

void Routines::define(const std::string& name, std::function<Routine(int)> make) {
  withArgument_[name] = std::move(make);
}

void Routines::start(const std::string& name) {
  auto found = plain_.find(name);
  if (found == plain_.end()) throw std::logic_error("no routine named " + name);
  start(name, found->second());
}

void Routines::start(const std::string& name, int argument) {
  auto found = withArgument_.find(name);
  if (found == withArgument_.end())
    throw std::logic_error("no routine named " + name + " taking an argument");
  start(name, found->second(argument));
}

void Routines::start(const std::string& name, Routine routine) {
  auto instance = std::make_shared<Instance>();
  instance->name = name;
  instance->handle = routine.release();
  // An empty Routine is ignored: nothing is listed or logged.
  if (!instance->handle) return;
  instance->handle.promise().scheduler = this;
  // Listed before its first step, so that step can already stop the routine by name.
  instances_.push_back(instance);
  if (log_) log_->write("start " + name);
  run(instance);
}

void Routines::run(const InstancePtr& instance) {
  instance->executing = true;
  instance->handle.promise().wake = Wake{};
  instance->handle.resume();
  instance->executing = false;
  // Copied out first, since end() destroys the coroutine and the promise that holds the exception.
  std::exception_ptr failure = instance->handle.promise().failure;
  if (instance->stopped || instance->handle.done()) end(instance);
  if (failure) std::rethrow_exception(failure);
}

// Destroys the coroutine unless it is running now; run() comes back for it.
void Routines::end(const InstancePtr& instance) {
  // Set even while the routine is executing, so running() and further stop() calls no longer count
  // it.
  instance->stopped = true;
  if (instance->executing) return;
  if (instance->handle) instance->handle.destroy();
  instance->handle = {};
  instances_.erase(std::remove(instances_.begin(), instances_.end(), instance), instances_.end());
}

int Routines::stop(const std::string& name) {
  // Collected first because end() erases from instances_, which would invalidate a loop over it.
  std::vector<InstancePtr> matching;
  for (auto& instance : instances_)
    if (instance->name == name && !instance->stopped) matching.push_back(instance);
  for (auto& instance : matching) end(instance);
  if (log_ && !matching.empty())
    log_->write("stop " + name + " x" + std::to_string(matching.size()));
  return static_cast<int>(matching.size());
}

void Routines::stopAll() {
  std::vector<InstancePtr> all = instances_;
  for (auto& instance : all)
    if (!instance->stopped) end(instance);
}

bool Routines::due(const Instance& instance) const {
  const Wake& wake = instance.handle.promise().wake;
  // Even a zero-second wait begun in frame 10 resumes in frame 11 at the earliest.
  if (clock_.frameIndex() <= wake.afterFrame) return false;
  return wake.kind != Wake::Kind::Time || clock_.nowMicros() >= wake.atMicros;
}

void Routines::tick() {
  // Routines started during this pass are not in the copy. Its shared pointers keep instances
  // ended meanwhile valid, so the check below can skip them.
  std::vector<InstancePtr> snapshot = instances_;
  for (auto& instance : snapshot) {
    if (instance->stopped || !instance->handle || instance->executing) continue;
    if (due(*instance)) run(instance);
  }
}

int Routines::running(const std::string& name) const {
  return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [&](auto& i) {
    return i->name == name && !i->stopped;
  }));
}

}  // namespace quiz
