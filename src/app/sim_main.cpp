// quiz-sim: the game headless, driven by scenario scripts.
#include <iostream>

#include "app/GameScenes.h"
#include "app/sim/SimMain.h"

// Fills in what the command line cannot: asset paths, settings, scenes and the session reset.
// Unreadable settings end the run with 2 before any script starts. Warnings go to stderr, apart
// from the results on stdout.
int main(int argc, char** argv) {
  quiz::sim::RunnerOptions options;
  options.platform.paths = quiz::defaultAssetPaths();
  options.platform.warn = [](const std::string& warning) { std::cerr << "warning: " << warning << "\n"; };
  try {
    options.platform.settings = quiz::Settings::load(quiz::defaultSettingsFile());
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
  options.scenes = quiz::makeGameScene;
  options.resetSession = quiz::resetSession;
  return quiz::sim::simMain(argc, argv, options);
}
