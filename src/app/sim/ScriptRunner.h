#pragma once
// Plays a scenario script against the headless game: presses, typing, time
// passing and checks of what the stage shows.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"

namespace quiz::sim {

struct RunnerOptions {
  HeadlessOptions platform;
  bool trace = false;
  // Builds the controller of a scene index on the given services.
  std::function<std::unique_ptr<SceneController>(int index, Services& services)> scenes;
  // Puts the process-wide session state back to its start values.
  std::function<void()> resetSession;
};

struct ScriptResult {
  enum class Status { Passed = 0, Failed = 1, ScriptError = 2 };
  Status status = Status::Passed;
  int passed = 0;
  std::string message;  // "SCRIPT:LINE: ..." for a failure or an error
};

// Runs one script file in a fresh platform. Output (trace, dump) goes to `out`.
ScriptResult runScript(const std::string& path, const RunnerOptions& options, std::ostream& out);
// Runs the text of a script; `name` stands for the file in messages.
ScriptResult runScriptText(const std::string& text, const std::string& name,
                           const RunnerOptions& options, std::ostream& out);

}  // namespace quiz::sim
