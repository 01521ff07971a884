#pragma once
// The scheduler of a scene's timed routines. Each scene controller owns one;
// it is ticked once per frame, after input handlers and the frame step, and
// ends every routine when it goes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/routines/Clock.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"

namespace quiz {

class EventLog;

class Routines {
 public:
  explicit Routines(const Clock& clock, EventLog* log = nullptr);
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  // The name table: what start("Name") and start("Name", arg) create.
  void define(const std::string& name, std::function<Routine()> make);
  void define(const std::string& name, std::function<Routine(int)> make);

  // Control passes to the routine at once and comes back when it first
  // waits or ends. Starting never stops another instance of the same name.
  void start(const std::string& name);
  void start(const std::string& name, int argument);
  void start(const std::string& name, Routine routine);

  // Ends every instance of that name, however it was started. An instance
  // that is executing now finishes its current step and runs no more.
  // Returns how many instances were ended; stopping nothing is harmless.
  int stop(const std::string& name);
  void stopAll();

  // Resumes, in start order, every instance whose wait is over.
  void tick();

  int running(const std::string& name) const;
  const Clock& clock() const { return clock_; }

 private:
  struct Instance {
    std::string name;
    Routine::Handle handle;
    bool executing = false;
    bool stopped = false;
  };
  using InstancePtr = std::shared_ptr<Instance>;

  void run(const InstancePtr& instance);
  void end(const InstancePtr& instance);
  bool due(const Instance& instance) const;

  const Clock& clock_;
  EventLog* log_;
  std::map<std::string, std::function<Routine()>> plain_;
  std::map<std::string, std::function<Routine(int)>> withArgument_;
  std::vector<InstancePtr> instances_;  // in start order
};

}  // namespace quiz
