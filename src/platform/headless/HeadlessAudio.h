#pragma once
// Audio that plays nothing: it logs what would sound and knows clip lengths
// from the files themselves.
#include <functional>
#include <map>
#include <string>

#include "platform/Audio.h"
#include "platform/log/EventLog.h"

namespace quiz {

class HeadlessAudio : public AudioSource {
 public:
  HeadlessAudio(EventLog& log, std::function<void(const std::string&)> warn)
      : log_(log), warn_(std::move(warn)) {}
  void playOneShot(const Clip& clip) override { log_.write("sound " + clip.name); }
  void stopAll() override { log_.write("sound stop"); }
  double length(const Clip& clip) override;

 private:
  EventLog& log_;
  std::function<void(const std::string&)> warn_;
  std::map<std::string, double> lengths_;
};

}  // namespace quiz
