// quiz-sim on the two test scenes.
#include "TestScenes.h"
#include "app/sim/SimMain.h"

int main(int argc, char** argv) {
  quiz::sim::RunnerOptions options;
  options.platform.settings.adUnits["menu"] = "test-unit";
  options.scenes = quiz::testscenes::make;
  return quiz::sim::simMain(argc, argv, options);
}
