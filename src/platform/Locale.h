#pragma once
#include <optional>
#include <string>

namespace quiz {

class SystemLocale {
 public:
  virtual ~SystemLocale() = default;
  // The device's language as a lower-case ISO 639-1 code ("pl", "en", "de"),
  // or nothing when the device does not say.
  virtual std::optional<std::string> language() = 0;
};

}  // namespace quiz
