#pragma once
// The game's two scenes, built on whatever platform runs them.
#include <memory>

#include "platform/SceneController.h"

namespace quiz {

// The controller of scene 0 (menu) or 1 (match) with its layout loaded.
std::unique_ptr<SceneController> makeGameScene(int index, Services& services);
// Session state back to its values at process start (each script of
// quiz-sim runs as in a fresh process).
void resetSession();
// Where the game's files are when it runs from the build tree.
AssetPaths defaultAssetPaths();
std::string defaultSettingsFile();

}  // namespace quiz
