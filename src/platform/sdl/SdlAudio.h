#pragma once
// The scene's audio source on SDL2_mixer: one-shot clips layered on free
// channels, decoded once and kept. Lengths come from the files themselves,
// at their own sample rate, not from the converted chunks.
#include <functional>
#include <map>
#include <string>

#include "platform/Audio.h"
#include "platform/log/EventLog.h"

struct Mix_Chunk;

namespace quiz::sdl {

class SdlAudio : public AudioSource {
 public:
  static constexpr int kChannels = 16;
  SdlAudio(EventLog& log, std::function<void(const std::string&)> warn);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the audio device; without one, SDL's silent "dummy" driver, so
  // the game runs the same. False when not even that opens.
  bool open();
  const std::string& driver() const { return driver_; }

  void playOneShot(const Clip& clip) override;
  void stopAll() override;
  double length(const Clip& clip) override;
  void prepare(const Clip& clip) override;

  void pause();
  void resume();

 private:
  Mix_Chunk* chunk(const Clip& clip);

  EventLog& log_;
  std::function<void(const std::string&)> warn_;
  bool open_ = false;
  std::string driver_;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file; null: cannot be decoded
  std::map<std::string, double> lengths_;
};

}  // namespace quiz::sdl
