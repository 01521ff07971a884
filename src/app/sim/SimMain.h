#pragma once
// The command line of quiz-sim, shared by the game's runner and the
// runner's own test build (which plugs in test scenes).
#include "app/sim/ScriptRunner.h"

namespace quiz::sim {

int simMain(int argc, char** argv, RunnerOptions options);

}  // namespace quiz::sim
