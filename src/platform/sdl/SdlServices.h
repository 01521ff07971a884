#pragma once
// The small services of the window build: the device's language, the
// browser, a local sign-in, and where the preference file lives.
#include <functional>
#include <optional>
#include <string>

#include "platform/Browser.h"
#include "platform/GameServices.h"
#include "platform/Locale.h"
#include "platform/log/EventLog.h"
#include "platform/sdl/Later.h"

namespace quiz::sdl {

using Warn = std::function<void(const std::string&)>;

// The first preferred locale's language; a fixed code when one is given
// (--lang, a script's `lang`).
class SdlLocale : public SystemLocale {
 public:
  void force(std::string code) { forced_ = std::move(code); }
  std::optional<std::string> language() override;

 private:
  std::optional<std::string> forced_;
};

class SdlBrowser : public Browser {
 public:
  explicit SdlBrowser(Warn warn) : warn_(std::move(warn)) {}
  void open(const std::string& key, const std::string& address) override;

 private:
  Warn warn_;
};

// Sign-in to our own local account: no server, it answers after a moment.
class LocalGameServices : public GameServices {
 public:
  static constexpr double kAnswerSeconds = 0.5;
  LocalGameServices(EventLog& log, Later& later) : log_(log), later_(later) {}
  void setNextResult(bool success) { nextSuccess_ = success; }
  void signIn(std::function<void(bool)> done) override;

 private:
  EventLog& log_;
  Later& later_;
  bool nextSuccess_ = true;
};

// The preference file: the platform's folder for this game, or, where the
// platform has none (no HOME nor XDG_DATA_HOME), a folder beside the program.
std::string defaultPrefsFile(const Warn& note);

}  // namespace quiz::sdl
