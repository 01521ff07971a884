/*
 * Checks scene layouts from parsing to play: object lookup, positions and visibility, the messages
 * for broken layouts, button presses, and objects that outlive a scene change. The tests share one
 * layout, and a small controller built on it records the argument of the last press. The director
 * tests replace that controller by loading scenes, where a load takes effect only once a frame has
 * run.
 */
#include <gtest/gtest.h>

#include "platform/SceneController.h"
#include "platform/SceneDirector.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/scene/Scene.h"

namespace quiz {
namespace {

// Positions of children are relative to their parent. Ok and Off share a handler, so a press that
// wrongly gets through on Off would show in the same counter as one on Ok.
const char* const kLayout = R"({
  "screen": [1080, 1920],
  "aliases": {"OkImage": "Ok"},
  "objects": [
    {"name": "Panel", "position": [540, 960], "children": [
      {"name": "Ok", "position": [10, -20], "button": {"handler": "ok", "argument": 4},
       "image": {"sprite": "button", "color": [1, 2, 3, 4]}},
      {"name": "Off", "button": {"handler": "ok", "enabled": false}}
    ]},
    {"name": "Carrier", "tag": "Dont"}
  ]
})";

TEST(SceneTest, ObjectsAliasesAndPositionsFromTheLayout) {
  auto scene = Scene::parse(kLayout, "test.json");
  SceneObject& ok = scene->require("Ok");
  EXPECT_EQ(scene->find("OkImage"), &ok);
  EXPECT_EQ(ok.button->argument, 4);
  EXPECT_EQ(ok.image->color, (Color{1, 2, 3, 4}));
  // Panel's 540, 960 plus the child's 10, -20 gives 550, 940.
  EXPECT_EQ(ok.worldPosition(), (Vec2{550, 940}));
  ok.setWorldY(100);
  // The world height is turned back into a relative one: 100 - 960 = -860.
  EXPECT_EQ(ok.position.y, -860);
  EXPECT_EQ(scene->findByTag("Dont")->name, "Carrier");
  scene->require("Panel").shown = false;
  // Hiding a parent leaves the child's own flag alone; visible() also takes the parents into
  // account.
  EXPECT_TRUE(ok.shown);
  EXPECT_FALSE(ok.visible());
}

TEST(SceneTest, BrokenLayoutsNameTheFileAndTheObject) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"{", "layout broken.json is not valid JSON"},
      {R"({"objects": {}})", "layout broken.json needs an \"objects\" array"},
      {R"({"objects": [{"shown": true}]})", "layout broken.json a top-level object has no name"},
      {R"({"objects": [{"name": "A"}, {"name": "A"}]})", "object \"A\": the name is used twice"},
      {R"({"objects": [{"name": "P", "children": [{"name": "P"}]}]})", "object \"P\": the name is used twice"},
      {R"({"objects": [{"name": "A", "position": [1]}]})", "object \"A\": \"position\" must be two numbers"},
      {R"({"objects": [{"name": "A", "image": {"color": [1, 2, 3, 900]}}]})", "object \"A\": \"color\" must be four integers"},
      {R"({"objects": [{"name": "A", "button": {}}]})", "object \"A\": a button needs a \"handler\""},
      {R"({"objects": [{"name": "A", "shown": "yes"}]})", "object \"A\": \"shown\" has the wrong type"},
      {R"({"objects": [{"name": "A"}], "aliases": {"B": "C"}})", "alias \"B\" names no object \"C\""},
      {R"({"objects": [{"name": "A"}], "aliases": {"A": "A"}})", "alias \"A\" is also the name of an object"},
  };
  // The messages are matched as substrings, so a case can leave out the text around the part it
  // checks. An accepted layout is recorded as a failure and the loop goes on to the next case.
  for (const Case& c : cases) {
    try {
      Scene::parse(c.json, "broken.json");
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const LayoutError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  // An empty object list is a valid layout; the error comes only when a required object is looked
  // up.
  auto scene = Scene::parse(R"({"objects": []})", "empty.json");
  try {
    scene->require("Missing");
    ADD_FAILURE() << "found a missing object";
  } catch (const LayoutError& error) {
    EXPECT_STREQ(error.what(), "layout empty.json has no object \"Missing\"");
  }
}

class Pressable : public SceneController {
 public:
  Pressable(Services& services) : SceneController(services, Scene::parse(kLayout, "test.json")) {
    // A press without an argument gives -1, which keeps it apart from the initial 0, meaning not
    // pressed.
    handle("ok", [this](std::optional<int> argument) { pressedWith = argument.value_or(-1); });
  }
  void start() override {}
  int pressedWith = 0;
};

TEST(SceneTest, PressesOnHiddenOrDisabledButtonsDoNothing) {
  HeadlessPlatform platform{HeadlessOptions{}};
  Pressable scene(platform.services);
  EXPECT_TRUE(scene.press("Ok"));
  EXPECT_EQ(scene.pressedWith, 4);
  // Back to 0, so that the last check on it proves neither refused press reached the handler.
  scene.pressedWith = 0;
  EXPECT_FALSE(scene.press("Off"));
  // Ok itself stays shown and enabled; hiding its parent is enough to refuse the press.
  scene.scene().require("Panel").shown = false;
  EXPECT_FALSE(scene.press("Ok"));
  EXPECT_EQ(scene.pressedWith, 0);
  // No frame has run, so the log still stands at time zero.
  EXPECT_EQ(platform.log.lines().back(), "[t=0.000] ignored press Ok");
}

TEST(SceneDirectorTest, KeptObjectSurvivesLoadsAndTheNewestOfATagWins) {
  HeadlessPlatform platform{HeadlessOptions{}};
  std::vector<Pressable*> made;
  // The index is ignored: both scenes come from the same layout, so each new one brings its own
  // Carrier with the same tag.
  platform.director.setFactory([&](int) {
    auto scene = std::make_unique<Pressable>(platform.services);
    made.push_back(scene.get());
    return scene;
  });
  platform.director.startNow(0);
  SceneObject* first = platform.director.findByTag("Dont");
  // The value marks this very object, so the later check shows that its component came through the
  // load with it.
  first->component = 1;
  platform.director.keepAlive(*first);
  platform.director.load(1);
  EXPECT_EQ(platform.director.current(), 0);  // loads wait for the end of the frame
  platform.runFrame();
  EXPECT_EQ(platform.director.current(), 1);
  // The new scene has its own tagged object; the scene's own comes first.
  platform.director.controller()->scene().detach(platform.director.controller()->scene().require("Carrier"));
  EXPECT_EQ(platform.director.findByTag("Dont"), first);
  EXPECT_EQ(std::any_cast<int>(first->component), 1);
  platform.director.load(0);
  platform.runFrame();
  SceneObject* second = platform.director.findByTag("Dont");
  // The freshly loaded scene has its own Carrier, which is found ahead of the kept one. The test
  // needs two distinct objects from here on, hence the assertion.
  ASSERT_NE(second, first);
  platform.director.keepAlive(*second);
  platform.director.load(1);
  platform.runFrame();
  platform.director.controller()->scene().detach(platform.director.controller()->scene().require("Carrier"));
  // Both first and second have been kept under the same tag by now, and the later one is found.
  EXPECT_EQ(platform.director.findByTag("Dont"), second);
}

}  // namespace
}  // namespace quiz
