#pragma once
// The event log: one line per thing that happened in a scene (a sound played,
// a routine started, a preference written), stamped with the frame time.
// quiz-sim prints it with --trace and checks it with `expect log`.
#include <functional>
#include <string>
#include <vector>

#include "platform/routines/Clock.h"

namespace quiz {

class EventLog {
 public:
  explicit EventLog(const Clock& clock) : clock_(clock) {}

  void write(const std::string& what);
  // Lines as "[t=1.500] what".
  const std::vector<std::string>& lines() const { return lines_; }
  // Whether lines are kept for later checks; a game played for real only
  // passes them on, so a long session does not grow the log.
  void keepLines(bool keep) { keep_ = keep; }
  // Called for every new line (quiz-sim's --trace).
  void setEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

 private:
  const Clock& clock_;
  std::vector<std::string> lines_;
  bool keep_ = true;
  std::function<void(const std::string&)> echo_;
};

}  // namespace quiz
