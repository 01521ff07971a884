/*
 * Wires the headless services together and drives the game one frame at a time, with the clock set
 * from the frame index.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/prefs/FilePreferenceStore.h"

namespace quiz {

namespace {
std::unique_ptr<PreferenceStore> makeStore(const HeadlessOptions& options) {
  if (options.prefsFile.empty()) return std::make_unique<PreferenceStore>();
  return std::make_unique<FilePreferenceStore>(options.prefsFile, options.warn);
}
}  // namespace

// Members are initialised in the order of their declaration, not of this list; prefs must exist
// before services, which binds a reference to *prefs. A frame rate of 0 or less becomes 60.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : log(clock),
      mainThread(clock),
      prefs(makeStore(options)),
      audio(log, options.warn),
      random(options.seed),
      locale(options.language),
      ads(log, mainThread),
      gameServices(log, mainThread),
      settings(options.settings),
      director(log, mainThread),
      services{clock,  log,          input,    *prefs,   audio,      random,
               locale, browser,      ads,      gameServices, director, mainThread,
               settings, options.paths},
      fps_(options.fps > 0 ? options.fps : 60) {
  prefs->setObserver([this](const std::string& write) { log.write("pref " + write); });
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::runFrame(const InputState& frameInput) {
  // The clock moves first because the main-thread queue compares its tasks with the frame index.
  // At 50 frames per second the step is 0.02 seconds.
  clock.beginFrame(frameTime(clock.frameIndex() + 1), 1.0f / static_cast<float>(fps_));
  input = frameInput;
  director.runFrame();
  // Emptied so that touches and held keys last one frame; a key held longer must be passed in
  // again.
  input = {};
}

void HeadlessPlatform::runFrames(int count) {
  for (int i = 0; i < count; ++i) runFrame();
}

}  // namespace quiz
