#pragma once
// Plays a scenario script against the game: presses, typing, time passing
// and checks of what the stage shows. The interpreter talks to a driver, so
// the same scripts run headless with virtual time (quiz-sim) and in the real
// window with real time (quiz --script).
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/SceneDirector.h"
#include "platform/headless/HeadlessPlatform.h"

namespace quiz::sim {

// A line that cannot run (exit status 2). Drivers throw it too.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a script acts on: the running game and the platform's knobs.
class ScriptDriver {
 public:
  virtual ~ScriptDriver() = default;

  virtual SceneDirector& director() = 0;
  virtual EventLog& log() = 0;
  virtual PreferenceStore& prefs() = 0;

  // ---- setting up (a driver without the knob throws ScriptError) ----
  virtual void setLanguage(const std::string& code) = 0;
  virtual void rigRandom(int value) = 0;
  virtual void setAdReady(const std::string& slot, bool ready) = 0;
  virtual void deliverReward() = 0;
  virtual void deliverClose() = 0;
  virtual void setNextSignIn(bool success) = 0;

  // ---- acting ----
  // A tap on the button `name` of the current scene.
  virtual void press(const std::string& name) = 0;
  // One frame with this input on top of what the platform gathers itself.
  virtual void runFrame(const InputState& input) = 0;
  virtual void runFrames(int count) = 0;
  // Frames until `seconds` of game time have passed, with `held` every frame.
  virtual void passTime(double seconds, const InputState& held) = 0;

  // A command only this driver knows (the window's `screenshot`); false
  // when it has none of that name.
  virtual bool ownCommand(const std::vector<std::string>& /*words*/) { return false; }
};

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

// Runs one script file in a fresh headless platform. Output (trace, dump) goes to `out`.
ScriptResult runScript(const std::string& path, const RunnerOptions& options, std::ostream& out);
// Runs the text of a script; `name` stands for the file in messages.
ScriptResult runScriptText(const std::string& text, const std::string& name,
                           const RunnerOptions& options, std::ostream& out);

// The same on any driver; the caller owns the game the driver runs.
ScriptResult runScriptOn(ScriptDriver& driver, const std::string& path, std::ostream& out);
ScriptResult runScriptTextOn(ScriptDriver& driver, const std::string& text, const std::string& name,
                             std::ostream& out);

}  // namespace quiz::sim
