#pragma once
#include <functional>

namespace quiz {

class GameServices {
 public:
  virtual ~GameServices() = default;
  // The result arrives later, on the main thread.
  virtual void signIn(std::function<void(bool success)> done) = 0;
};

}  // namespace quiz
