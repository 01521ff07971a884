#pragma once
#include <string>

namespace quiz {

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens an address in the system browser or store app. `key` is the
  // settings key it came from, for the log.
  virtual void open(const std::string& key, const std::string& address) = 0;
};

}  // namespace quiz
