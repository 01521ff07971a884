#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/GameScenes.h"
#include "platform/headless/HeadlessPlatform.h"

namespace quiz {
namespace {

// Buttons of the final, which is not played yet. Each comes off this list
// when its handler is written.
const std::set<std::string> kHandlersStillToCome = {
    "NumerPierwszy", "NumerDrugi", "NumerTrzeci", "NumerCzwarty", "NumerPiaty", "NumerSzosty",
    "NumerSiodmy", "NextFinalRound", "secondChanceFinal", "endFinall"};

// Both scenes are built from the game's own layouts: every object a
// controller looks up must be there, and every picture must exist.
TEST(GameLayoutsTest, BothScenesFindEveryObjectAndEveryPicture) {
  HeadlessOptions options;
  options.paths = defaultAssetPaths();
  options.paths.pack = std::string(QUIZ_TEST_DIR) + "/fixtures/packs/small";
  HeadlessPlatform platform(options);
  for (int index : {kMenuScene, kMatchScene}) {
    std::unique_ptr<SceneController> scene;
    ASSERT_NO_THROW(scene = makeGameScene(index, platform.services)) << "scene " << index;
    for (const SceneObject* object : scene->scene().ordered()) {
      if (!object->image || object->image->sprite.empty()) continue;
      const std::string file = options.paths.sprites + "/" + object->image->sprite + ".svg";
      EXPECT_TRUE(std::filesystem::exists(file)) << object->name << " shows a missing picture " << file;
    }
    for (const SceneObject* object : scene->scene().ordered()) {
      if (!object->button) continue;
      const std::string& handler = object->button->handler;
      EXPECT_TRUE(scene->handlers().count(handler) || kHandlersStillToCome.count(handler))
          << object->name << " calls no handler " << handler;
    }
  }
}

}  // namespace
}  // namespace quiz
