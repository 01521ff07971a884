#pragma once
// Touches and held keys of the current frame, in screen units (y up).
#include <vector>

#include "platform/scene/SceneObject.h"

namespace quiz {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

struct InputState {
  std::vector<Touch> touches;
  bool keyS = false;  // slides the board down
  bool keyW = false;  // slides the board up
};

}  // namespace quiz
