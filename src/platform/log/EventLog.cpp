/*
 * Stamps each event with the clock's frame time, then echoes and keeps it as configured.
 */
#include "platform/log/EventLog.h"

#include <cstdio>

namespace quiz {

void EventLog::write(const std::string& what) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "[t=%.3f] ", clock_.nowSeconds());
  const std::string line = stamp + what;
  if (echo_) echo_(line);
  if (keep_) lines_.push_back(line);
}

}  // namespace quiz
