#include "platform/log/EventLog.h"

#include <cstdio>

namespace quiz {

void EventLog::write(const std::string& what) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "[t=%.3f] ", clock_.nowSeconds());
  lines_.push_back(stamp + what);
  if (echo_) echo_(lines_.back());
}

}  // namespace quiz
