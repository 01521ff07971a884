/*
 * Gets the device's language, a browser and a preference path from SDL, and answers sign-in
 * without any server. Missing answers come back as nullopt or a fallback path, and warnings go out
 * only when a callback was given. Sign-in returns at once and reports later through the Later
 * queue.
 */
#include "platform/sdl/SdlServices.h"

#include <SDL.h>

#include <cctype>

namespace quiz::sdl {

std::optional<std::string> SdlLocale::language() {
  if (forced_) {
    // A forced empty code stands for a device that names no language, so SDL is not asked.
    if (forced_->empty()) return std::nullopt;
    return forced_;
  }
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return std::nullopt;  // e.g. LANG=C.UTF-8: the device does not say
  std::optional<std::string> code;
  if (locales[0].language && locales[0].language[0]) {
    std::string language = locales[0].language;
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    code = language;
  }
  SDL_free(locales);
  return code;
}

void SdlBrowser::open(const std::string& key, const std::string& address) {
  if (address.empty()) {
    if (warn_) warn_("no address is set for " + key);
    return;
  }
  // On Linux this reports success even when no browser came up.
  if (SDL_OpenURL(address.c_str()) != 0 && warn_)
    warn_("cannot open " + address + " (" + key + "): " + SDL_GetError());
}

void LocalGameServices::signIn(std::function<void(bool)> done) {
  log_.write("signin");
  // The preset result counts for one call and is fixed here: after setNextResult(false), two
  // sign-ins give fail, then ok.
  bool success = nextSuccess_;
  nextSuccess_ = true;
  later_.after(kAnswerSeconds, [this, success, done] {
    log_.write(success ? "signin ok" : "signin fail");
    if (done) done(success);
  });
}

std::string defaultPrefsFile(const Warn& note) {
  if (char* folder = SDL_GetPrefPath("MusicQuiz", "quiz")) {
    std::string path = std::string(folder) + "prefs.json";
    SDL_free(folder);
    return path;
  }
  std::string beside;
  if (char* base = SDL_GetBasePath()) {
    beside = base;
    SDL_free(base);
  }
  std::string path = beside + "quiz-data/prefs.json";
  if (note) note("the system gives no folder for the game's data (no HOME or XDG_DATA_HOME); keeping preferences in " + path);
  return path;
}

}  // namespace quiz::sdl
