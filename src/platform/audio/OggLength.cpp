/*
 * Opens the file with vorbisfile, reads its total time and releases the handle before checking for
 * the negative value that signals failure.
 */
#include "platform/audio/OggLength.h"

#include <vorbis/vorbisfile.h>

namespace quiz {

std::optional<double> oggLengthSeconds(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
  double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  if (seconds < 0) return std::nullopt;
  return seconds;
}

}  // namespace quiz
