/*
 * Turns script steps into frames of the real window. Single frames, counted frames and timed waits
 * all pass through runFrame, so closing the window stops any of them with a ScriptError.
 */
#include "platform/sdl/WindowScriptDriver.h"

#include <cmath>

namespace quiz::sdl {

void WindowScriptDriver::runFrame(const InputState& input) {
  platform_.runFrame(input);
  if (platform_.closed()) throw sim::ScriptError("the window was closed");
}

void WindowScriptDriver::runFrames(int count) {
  if (count < 0) throw sim::ScriptError("time cannot run backwards");
  for (int i = 0; i < count; ++i) runFrame(InputState{});
}

void WindowScriptDriver::passTime(double seconds, const InputState& held) {
  if (seconds < 0) throw sim::ScriptError("time cannot run backwards");
  // Game time, which a paused window does not advance.
  std::int64_t until = platform_.clock.nowMicros() + std::llround(seconds * 1e6);
  while (platform_.clock.nowMicros() < until) runFrame(held);
}

bool WindowScriptDriver::ownCommand(const std::vector<std::string>& words) {
  if (words.empty() || words[0] != "screenshot") return false;
  if (words.size() != 2) throw sim::ScriptError("screenshot needs one file name");
  std::string error = platform_.screenshot(words[1]);
  if (!error.empty()) throw sim::ScriptError("screenshot " + words[1] + ": " + error);
  return true;
}

}  // namespace quiz::sdl
