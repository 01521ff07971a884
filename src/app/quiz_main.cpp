// quiz: the game in a window. With --script it plays a scenario against
// the window in real time and exits with the script's outcome.
#include <iostream>
#include <optional>
#include <string>

#include "app/GameScenes.h"
#include "app/sim/ScriptRunner.h"
#include "catalogue/SongPack.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/WindowScriptDriver.h"

namespace {

const char* const kUsage =
    "usage: quiz [--script FILE] [--prefs FILE] [--lang CODE] [--pack DIR] [--help]\n"
    "  --script FILE  play a scenario script in the window in real time, then exit\n"
    "                 (status 0 all expects held, 1 an expect failed, 2 a script error)\n"
    "  --prefs FILE   the preference file (default: the system's folder for the game)\n"
    "  --lang CODE    the device language to use, e.g. pl or en (default: the system's)\n"
    "  --pack DIR     the song pack folder (default: the demo pack)\n"
    "  --help         show this help\n";

void warn(const std::string& text) { std::cerr << "quiz: " << text << "\n"; }

}  // namespace

// Exit status 2 covers bad arguments, settings that cannot be loaded and script errors; 1 is a
// failed expect or an exception while the game runs.
int main(int argc, char** argv) {
  quiz::sdl::SdlOptions options;
  options.paths = quiz::defaultAssetPaths();
  options.warn = warn;
  std::optional<std::string> script;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves i on, so the value is not read again as an option: with --lang at i = 1 it takes
    // argv[2] and the loop goes on at 3. An option that stands last gets nothing.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    std::optional<std::string> given;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--script" || arg == "--prefs" || arg == "--lang" || arg == "--pack") {
      given = value();
      if (!given) {
        std::cerr << arg << " needs a value\n" << kUsage;
        return 2;
      }
      if (arg == "--script") script = *given;
      else if (arg == "--prefs") options.prefsFile = *given;
      else if (arg == "--lang") options.language = *given;
      else options.paths.pack = *given;
    } else {
      std::cerr << "unknown argument " << arg << "\n" << kUsage;
      return 2;
    }
  }
  try {
    options.settings = quiz::Settings::load(quiz::defaultSettingsFile());
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }

  // The platform lives inside the try, so it is already destroyed when the handler prints its
  // message.
  try {
    quiz::sdl::SdlPlatform platform(options);
    platform.setScenes(quiz::makeGameScene);
    if (script) {
      quiz::sdl::WindowScriptDriver driver(platform);
      // This branch starts no scene itself; a script does that with its launch command.
      quiz::sim::ScriptResult result = quiz::sim::runScriptOn(driver, *script, std::cout);
      if (result.status != quiz::sim::ScriptResult::Status::Passed) std::cout << result.message << "\n";
      // A script error leaves before the summary, so the tally is printed for passed and failed
      // scripts alone.
      if (result.status == quiz::sim::ScriptResult::Status::ScriptError) return 2;
      bool failed = result.status == quiz::sim::ScriptResult::Status::Failed;
      // The run stops at the first expect that fails, so the number of failures is 0 or 1.
      std::cout << result.passed << " passed, " << (failed ? 1 : 0) << " failed\n";
      return failed ? 1 : 0;
    }
    // A broken song pack is told now, not when the first match starts.
    quiz::SongPack::load(platform.services.paths.pack);
    // expect log reads the log's lines, so this call stays behind the script branch, which has
    // returned by now.
    platform.log.keepLines(false);
    platform.director.startNow(quiz::kMenuScene);
    platform.runUntilClosed();
  } catch (const std::exception& error) {
    std::cerr << "quiz: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
