#pragma once
// The small headless platform services: a settable system language, a
// browser that opens nothing, and a sign-in with a scripted result.
#include <optional>
#include <string>

#include "platform/Browser.h"
#include "platform/GameServices.h"
#include "platform/Locale.h"
#include "platform/MainThreadQueue.h"
#include "platform/log/EventLog.h"

namespace quiz {

class HeadlessLocale : public SystemLocale {
 public:
  explicit HeadlessLocale(std::string code) : code_(std::move(code)) {}
  void set(std::string code) { code_ = std::move(code); }
  std::optional<std::string> language() override {
    if (code_.empty()) return std::nullopt;
    return code_;
  }

 private:
  std::string code_;
};

class HeadlessBrowser : public Browser {
 public:
  void open(const std::string&, const std::string& address) override { lastAddress = address; }
  std::string lastAddress;
};

class HeadlessGameServices : public GameServices {
 public:
  HeadlessGameServices(EventLog& log, MainThreadQueue& mainThread) : log_(log), mainThread_(mainThread) {}
  // The result of the next sign-in.
  void setNextResult(bool success) { nextSuccess_ = success; }
  void signIn(std::function<void(bool)> done) override {
    log_.write("signin");
    bool success = nextSuccess_;
    nextSuccess_ = true;
    mainThread_.post([this, success, done] {
      log_.write(success ? "signin ok" : "signin fail");
      if (done) done(success);
    });
  }

 private:
  EventLog& log_;
  MainThreadQueue& mainThread_;
  bool nextSuccess_ = true;
};

}  // namespace quiz
