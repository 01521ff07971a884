#pragma once
#include <memory>

#include "platform/SceneController.h"

namespace quiz::testscenes {

// Scene 0, "lobby", and scene 1, "stage": just enough to exercise every
// command of the scenario runner.
std::unique_ptr<SceneController> make(int index, Services& services);

}  // namespace quiz::testscenes
