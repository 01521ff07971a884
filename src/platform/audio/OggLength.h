#pragma once
#include <optional>
#include <string>

namespace quiz {

// The playing time of an Ogg Vorbis file in seconds, from its own sample
// rate; nothing when the file cannot be read as Ogg Vorbis.
std::optional<double> oggLengthSeconds(const std::string& path);

}  // namespace quiz
