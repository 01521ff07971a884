/*
 * Serves integer draws from a queue of rigged values first, and from the seeded engine once that
 * queue is empty.
 */
#include "platform/headless/HeadlessRandom.h"

#include <string>

namespace quiz {

int HeadlessRandom::range(int min, int maxExclusive) {
  if (!rigged_.empty()) {
    int value = rigged_.front();
    // Removed before the range check, so a value that throws is used up.
    rigged_.pop_front();
    if (value < min || value >= maxExclusive)
      throw RiggedValueError("rigged value " + std::to_string(value) + " is outside the draw [" +
                             std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
    return value;
  }
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

}  // namespace quiz
