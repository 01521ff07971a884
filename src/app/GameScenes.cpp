/*
 * Builds the menu or match controller for a scene index, reading the JSON layout, and for the
 * match the song pack, from disk on each call, and supplies the file locations used in a build
 * tree.
 */
#include "app/GameScenes.h"

#include <cstdlib>
#include <stdexcept>

#include "match/MainMenager.h"
#include "menu/StartGry.h"
#include "session/SessionFlags.h"

namespace quiz {

std::unique_ptr<SceneController> makeGameScene(int index, Services& services) {
  if (index == kMenuScene)
    return std::make_unique<StartGry>(services, Scene::load(services.paths.layouts + "/menu.json"));
  if (index == kMatchScene)
    return std::make_unique<MainMenager>(services, Scene::load(services.paths.layouts + "/match.json"),
                                         SongPack::load(services.paths.pack));
  // An unknown index throws, so no caller receives an empty pointer for it.
  throw std::runtime_error("there is no scene " + std::to_string(index));
}

void resetSession() { SessionFlags::reset(); }

AssetPaths defaultAssetPaths() {
  // Both directory macros have to be string values defined by the build.
  AssetPaths paths;
  paths.layouts = std::string(QUIZ_SOURCE_DIR) + "/assets/layouts";
  paths.sprites = std::string(QUIZ_SOURCE_DIR) + "/assets/sprites";
  paths.sounds = std::string(QUIZ_BUILD_DIR) + "/sounds";
  paths.pack = std::string(QUIZ_BUILD_DIR) + "/packs/demo";
  return paths;
}

std::string defaultSettingsFile() { return std::string(QUIZ_SOURCE_DIR) + "/assets/settings.json"; }

}  // namespace quiz
