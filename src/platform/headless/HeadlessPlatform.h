#pragma once
// Every platform service in its headless form, wired together, with virtual
// time: each frame advances the clock by exactly 1/fps seconds.
#include <functional>
#include <memory>
#include <string>

#include "platform/SceneDirector.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessRandom.h"
#include "platform/headless/HeadlessServices.h"

namespace quiz {

struct HeadlessOptions {
  unsigned seed = 20261223;
  int fps = 60;
  std::string language = "en";
  std::string prefsFile;  // empty: a fresh store in memory
  AssetPaths paths;
  Settings settings;
  std::function<void(const std::string&)> warn;  // where warnings go
};

class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options);
  ~HeadlessPlatform();

  // Runs one frame of 1/fps seconds with the given input.
  void runFrame(const InputState& input = {});
  void runFrames(int count);
  int fps() const { return fps_; }
  // The time of frame n, rounded to whole microseconds but never summed.
  std::int64_t frameTime(std::int64_t frame) const { return frame * 1000000 / fps_; }

  Clock clock;
  EventLog log;
  InputState input;
  MainThreadQueue mainThread;
  std::unique_ptr<PreferenceStore> prefs;
  HeadlessAudio audio;
  HeadlessRandom random;
  HeadlessLocale locale;
  HeadlessBrowser browser;
  HeadlessAds ads;
  HeadlessGameServices gameServices;
  Settings settings;
  SceneDirector director;
  Services services;

 private:
  int fps_;
};

}  // namespace quiz
