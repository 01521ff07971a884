/*
 * Turns a command line into RunnerOptions and a list of scripts, then plays the scripts in the
 * order given. Options may stand before, between or after the scripts, since nothing runs until
 * the whole line is parsed. The run ends at the first script that does not pass, and its status
 * picks the exit status.
 */
#include "app/sim/SimMain.h"

#include <iostream>
#include <string>
#include <vector>

namespace quiz::sim {

namespace {
const char* const kUsage =
    "usage: quiz-sim [--seed N] [--fps N] [--lang CODE] [--prefs FILE] [--pack DIR] [--trace] SCRIPT...\n"
    "Plays each scenario script against the headless game with virtual time.\n"
    "Exit status: 0 all expects held, 1 an expect failed, 2 a script error.\n";
}

int simMain(int argc, char** argv, RunnerOptions options) {
  std::vector<std::string> scripts;
  // Takes i by reference, so the parsing loop skips the value it consumed.
  auto value = [&](int& i) -> std::string {
    if (i + 1 >= argc) {
      std::cerr << argv[i] << " needs a value\n" << kUsage;
      std::exit(2);
    }
    return argv[++i];
  };
  try {
    for (int i = 1; i < argc; ++i) {
      std::string arg = argv[i];
      if (arg == "--seed") options.platform.seed = static_cast<unsigned>(std::stoul(value(i)));
      else if (arg == "--fps") options.platform.fps = std::stoi(value(i));
      else if (arg == "--lang") options.platform.language = value(i);
      else if (arg == "--prefs") options.platform.prefsFile = value(i);
      else if (arg == "--pack") options.platform.paths.pack = value(i);
      else if (arg == "--trace") options.trace = true;
      else if (arg == "--help" || arg == "-h") {
        std::cout << kUsage;
        return 0;
      } else if (!arg.empty() && arg[0] == '-') {
        std::cerr << "unknown option " << arg << "\n" << kUsage;
        return 2;
      } else {
        scripts.push_back(arg);
      }
    }
  } catch (const std::exception&) {
    // std::stoul and std::stoi throw on text without a leading number and on values out of range,
    // and both end here.
    std::cerr << "a number was expected\n" << kUsage;
    return 2;
  }
  if (options.platform.fps <= 0) {
    std::cerr << "--fps must be positive\n";
    return 2;
  }
  if (scripts.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  int passed = 0;
  for (const std::string& script : scripts) {
    ScriptResult result = runScript(script, options, std::cout);
    // Added before the status is looked at, so the tally includes what a failing script reports as
    // passed: 5 and then 2 with a failure prints "7 passed, 1 failed".
    passed += result.passed;
    if (result.status != ScriptResult::Status::Passed) {
      std::cout << result.message << "\n";
      if (result.status == ScriptResult::Status::Failed) {
        std::cout << passed << " passed, 1 failed\n";
        return 1;
      }
      return 2;
    }
  }
  std::cout << passed << " passed, 0 failed\n";
  return 0;
}

}  // namespace quiz::sim
