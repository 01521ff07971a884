/*
 * Measures clip lengths and caches them by file path, failures included: an unreadable file warns
 * once, and later calls return the stored 0 without opening it again.
 */
#include "platform/headless/HeadlessAudio.h"

#include "platform/audio/OggLength.h"

namespace quiz {

double HeadlessAudio::length(const Clip& clip) {
  auto known = lengths_.find(clip.file);
  if (known != lengths_.end()) return known->second;
  std::optional<double> seconds = oggLengthSeconds(clip.file);
  if (!seconds && warn_) warn_("sound file " + clip.file + " (" + clip.name + ") cannot be read as Ogg Vorbis");
  return lengths_[clip.file] = seconds.value_or(0.0);
}

}  // namespace quiz
