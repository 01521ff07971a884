#pragma once
// Scenario scripts against the real window in real time: `wait 1.5` runs
// 1.5 s of frames, `press` taps as a finger would, and `screenshot FILE`
// saves the frame. The setting-up commands drive this build's own
// advertisements, sign-in and random draws.
#include "app/sim/ScriptRunner.h"
#include "platform/sdl/SdlPlatform.h"

namespace quiz::sdl {

class WindowScriptDriver : public sim::ScriptDriver {
 public:
  explicit WindowScriptDriver(SdlPlatform& platform) : platform_(platform) {}

  SceneDirector& director() override { return platform_.director; }
  EventLog& log() override { return platform_.log; }
  PreferenceStore& prefs() override { return *platform_.prefs; }

  void setLanguage(const std::string& code) override { platform_.locale.force(code); }
  void rigRandom(int value) override { platform_.random.rig(value); }
  void setAdReady(const std::string& slot, bool ready) override { platform_.ads.setReady(slot, ready); }
  void deliverReward() override { platform_.ads.deliverReward(); }
  void deliverClose() override { platform_.ads.deliverClose(); }
  void setNextSignIn(bool success) override { platform_.gameServices.setNextResult(success); }

  void press(const std::string& name) override { platform_.tap(name); }
  void runFrame(const InputState& input) override;
  void runFrames(int count) override;
  void passTime(double seconds, const InputState& held) override;
  bool ownCommand(const std::vector<std::string>& words) override;

 private:
  SdlPlatform& platform_;
};

}  // namespace quiz::sdl
