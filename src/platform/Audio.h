#pragma once
// The scene's single audio source: clips play once, layered over whatever
// already plays, until everything is stopped.
#include <string>

namespace quiz {

struct Clip {
  std::string name;  // as the event log names it: "RundaSound", "song mixed 12"
  std::string file;  // an Ogg Vorbis file
  bool empty() const { return file.empty(); }
};

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual void playOneShot(const Clip& clip) = 0;
  virtual void stopAll() = 0;
  // Seconds; 0 for a clip that cannot be read.
  virtual double length(const Clip& clip) = 0;
  // Decodes ahead so that a later play starts at once.
  virtual void prepare(const Clip&) {}
};

}  // namespace quiz
