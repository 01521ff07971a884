// The window platform on the runner's two small test scenes: a scenario
// script plays in a real window with real time, as `quiz --script` does
// with the game.
#include <iostream>

#include "TestScenes.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/WindowScriptDriver.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: quiz-window-testscenes PREFS_FILE SCRIPT\n";
    return 2;
  }
  quiz::sdl::SdlOptions options;
  options.prefsFile = argv[1];
  options.language = "en";
  options.paths.sprites = QUIZ_TEST_DIR "/window/no-sprites";  // none: every picture is a plain rectangle
  options.settings.adUnits["menu"] = "test-unit";
  options.warn = [](const std::string& text) { std::cerr << "warning: " << text << "\n"; };
  try {
    quiz::sdl::SdlPlatform platform(options);
    platform.setScenes(quiz::testscenes::make);
    quiz::sdl::WindowScriptDriver driver(platform);
    quiz::sim::ScriptResult result = quiz::sim::runScriptOn(driver, argv[2], std::cout);
    if (result.status != quiz::sim::ScriptResult::Status::Passed) std::cout << result.message << "\n";
    std::cout << result.passed << " passed, "
              << (result.status == quiz::sim::ScriptResult::Status::Failed ? 1 : 0) << " failed\n";
    return static_cast<int>(result.status);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
}
