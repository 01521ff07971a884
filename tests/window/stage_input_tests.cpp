// Contacts and taps, typing into fields, what a tap reaches, and where the
// reference screen lands in a window.
#include <gtest/gtest.h>

#include "platform/sdl/HitTest.h"
#include "platform/sdl/Pointers.h"
#include "platform/sdl/ScreenFit.h"
#include "platform/sdl/TextEntry.h"
#include "platform/sdl/Utf8.h"

namespace quiz::sdl {
namespace {

// Checks the input path of the window platform step by step: contacts fed in between frames come
// out as one phase per frame, a release may yield the name of a tapped object, typed text lands in
// a focused field, and a point resolves to a button or field. The last tests check the mapping
// between scene units and pixels. Scenes come from inline JSON and the tests share no mutable
// state, so their order doesn't matter. The helper here drops positions so that frames can be
// compared by phase alone.
std::vector<TouchPhase> phases(const std::vector<Touch>& touches) {
  std::vector<TouchPhase> out;
  for (const Touch& t : touches) out.push_back(t.phase);
  return out;
}

TEST(Pointers, OneContactGoesThroughItsPhasesOncePerFrame) {
  Pointers p;
  p.down(7, Vec2{100, 200}, "");
  EXPECT_EQ(phases(p.frame()), std::vector<TouchPhase>{TouchPhase::Began});
  EXPECT_EQ(phases(p.frame()), std::vector<TouchPhase>{TouchPhase::Stationary});
  p.move(7, Vec2{100, 150});
  p.move(7, Vec2{100, 120});
  // Two moves since the last frame merge into one Moved touch that carries the latest position,
  // 120 and not 150.
  std::vector<Touch> moved = p.frame();
  ASSERT_EQ(phases(moved), std::vector<TouchPhase>{TouchPhase::Moved});
  EXPECT_EQ(moved[0].position, (Vec2{100, 120}));
  p.up(7, Vec2{100, 90}, "");
  std::vector<Touch> ended = p.frame();
  ASSERT_EQ(phases(ended), std::vector<TouchPhase>{TouchPhase::Ended});
  EXPECT_EQ(ended[0].position, (Vec2{100, 90}));
  // An ended contact is reported for one frame and then forgotten.
  EXPECT_TRUE(p.frame().empty());
  EXPECT_FALSE(p.any());
}

TEST(Pointers, AQuickTapBetweenTwoFramesIsSeenAsBeganThenEnded) {
  Pointers p;
  p.down(1, Vec2{10, 10}, "Go");
  // The tap is returned by up() itself, before any frame has shown the contact; the phases still
  // come out one per frame, so a poller can't miss the press.
  EXPECT_EQ(p.up(1, Vec2{10, 12}, "Go"), std::optional<std::string>("Go"));
  EXPECT_EQ(phases(p.frame()), std::vector<TouchPhase>{TouchPhase::Began});
  EXPECT_EQ(phases(p.frame()), std::vector<TouchPhase>{TouchPhase::Ended});
  EXPECT_TRUE(p.frame().empty());
}

// Equal names aren't enough: pressing and releasing over nothing gives two empty names, which
// match but must not count as a tap.
TEST(Pointers, ATapNeedsTheSameObjectUnderPressAndRelease) {
  struct Case {
    std::string downOn, upOn;
    bool taps;
  } cases[] = {{"Go", "Go", true}, {"Go", "Count", false}, {"Go", "", false}, {"", "", false}, {"", "Go", false}};
  for (const Case& c : cases) {
    Pointers p;
    p.down(3, Vec2{}, c.downOn);
    EXPECT_EQ(p.up(3, Vec2{}, c.upOn).has_value(), c.taps) << c.downOn << " -> " << c.upOn;
  }
}

TEST(Pointers, ContactsAreKeptApartAndCanceledWithoutATap) {
  Pointers p;
  p.down(1, Vec2{1, 1}, "A");
  p.down(2, Vec2{2, 2}, "B");
  // This frame uses up both Began phases, so the next one can report the cancellation.
  EXPECT_EQ(p.frame().size(), 2u);
  EXPECT_FALSE(p.up(5, Vec2{}, "A").has_value());  // an unknown contact
  p.cancelAll();
  EXPECT_FALSE(p.up(1, Vec2{}, "A").has_value());  // already gone
  // Cancelled contacts no longer answer to up(), yet the next frame still reports them once, so
  // whoever follows them learns that they ended.
  EXPECT_EQ(phases(p.frame()), (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Canceled}));
  EXPECT_TRUE(p.frame().empty());
}

// "Zażółć" is 6 characters in 10 bytes, so a cut by bytes would split a letter. Asking for more
// than there is returns the whole text, and removing from an empty text returns false and leaves
// it empty.
TEST(Utf8, LengthsAndCutsCountCharactersNotBytes) {
  struct Case {
    std::string text;
    std::size_t length;
    std::size_t keep;
    std::string head;
    std::string afterBackspace;
  } cases[] = {
      {"", 0, 3, "", ""},
      {"abc", 3, 2, "ab", "ab"},
      {"Zażółć", 6, 3, "Zaż", "Zażół"},
      {"日本語", 3, 1, "日", "日本"},
      {"a😀", 2, 1, "a", "a"},  // a four-byte character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8Length(c.text), c.length) << c.text;
    EXPECT_EQ(firstCharacters(c.text, c.keep), c.head) << c.text;
    std::string text = c.text;
    EXPECT_EQ(popLastCharacter(text), !c.text.empty()) << c.text;
    EXPECT_EQ(text, c.afterBackspace) << c.text;
  }
}

// Nick has a limit, a mirror and a submit target, while Plain has none of them. Inside isn't
// hidden itself; only its parent Box is.
const char* const kFieldLayout = R"({
  "objects": [
    {"name": "Nick", "position": [540, 900], "size": [600, 100], "input": {"mirror": "Echo", "submit": "Ok", "maxLength": 5}},
    {"name": "Echo", "label": {"text": "old"}},
    {"name": "Ok", "button": {"handler": "ok"}},
    {"name": "Plain", "input": {}},
    {"name": "Box", "shown": false, "children": [ {"name": "Inside", "input": {}} ]}
  ]
})";

TEST(TextEntry, TypingFollowsTheFocusTheLimitAndTheMirror) {
  auto scene = Scene::parse(kFieldLayout, "fields.json");
  SceneObject& nick = scene->require("Nick");
  TextEntry entry;
  EXPECT_FALSE(entry.type(*scene, "x"));  // no focus yet
  entry.focus(*scene, nick);
  EXPECT_EQ(entry.focused(scene.get()), &nick);
  EXPECT_TRUE(entry.type(*scene, "Łódź"));
  EXPECT_EQ(nick.input->text, "Łódź");
  EXPECT_EQ(scene->require("Echo").label->text, "Łódź");
  // "Łódź" already holds 4 of the 5 characters, though it takes 7 bytes, so just the "ż" gets in.
  // Accepting part of the text still returns true.
  EXPECT_TRUE(entry.type(*scene, "żółw"));  // only one more character fits
  EXPECT_EQ(nick.input->text, "Łódźż");
  // With the field full nothing is added, and type() returns false.
  EXPECT_FALSE(entry.type(*scene, "a"));
  EXPECT_TRUE(entry.backspace(*scene));
  EXPECT_TRUE(entry.backspace(*scene));
  EXPECT_EQ(nick.input->text, "Łód");
  EXPECT_EQ(scene->require("Echo").label->text, "Łód");
  EXPECT_EQ(entry.submit(*scene), "Ok");
  entry.drop();
  EXPECT_EQ(entry.focused(scene.get()), nullptr);
  // Without focus the result is the same empty name that a field with no submit target gives.
  EXPECT_EQ(entry.submit(*scene), "");
}

TEST(TextEntry, AFieldWithoutMirrorOrSubmitAndAHiddenFieldAndAnotherScene) {
  auto scene = Scene::parse(kFieldLayout, "fields.json");
  auto other = Scene::parse(kFieldLayout, "fields.json");
  TextEntry entry;
  entry.focus(*scene, scene->require("Plain"));
  EXPECT_TRUE(entry.type(*scene, "ab"));
  EXPECT_TRUE(entry.backspace(*scene));
  EXPECT_TRUE(entry.backspace(*scene));
  EXPECT_FALSE(entry.backspace(*scene));  // nothing left
  EXPECT_EQ(entry.submit(*scene), "");
  EXPECT_EQ(scene->require("Echo").label->text, "old");
  // Both scenes have the same layout and names, so the focus must belong to the scene it was set
  // in and not merely to a field name.
  EXPECT_EQ(entry.focused(other.get()), nullptr);  // the scene went away
  entry.focus(*scene, scene->require("Inside"));
  EXPECT_EQ(entry.focused(scene.get()), nullptr);  // its parent is hidden
  EXPECT_FALSE(entry.type(*scene, "x"));
}

// Later objects lie on top of earlier ones, and a child's position is an offset from its parent:
// StartIcon is centred at x = 540 - 150 = 390.
const char* const kTapLayout = R"({
  "objects": [
    {"name": "Backdrop", "position": [540, 960], "size": [1080, 1920], "image": {"sprite": "back"}},
    {"name": "Start", "position": [540, 500], "size": [400, 200], "button": {"handler": "start"},
     "children": [
       {"name": "StartIcon", "position": [-150, 0], "size": [80, 80], "image": {}},
       {"name": "StartText", "size": [400, 200], "label": {"text": "Start"}}
     ]},
    {"name": "Off", "position": [540, 800], "size": [400, 200], "button": {"handler": "x", "enabled": false}},
    {"name": "Field", "position": [540, 1100], "size": [400, 100], "input": {}},
    {"name": "Ghost", "position": [540, 1100], "size": [400, 100], "image": {"color": [0, 0, 0, 0]}},
    {"name": "Hidden", "position": [540, 1400], "size": [400, 200], "shown": false, "button": {"handler": "x"}},
    {"name": "Under", "position": [540, 1700], "size": [400, 200], "button": {"handler": "x"}},
    {"name": "Cover", "position": [540, 1700], "size": [600, 100], "image": {}},
    {"name": "Big", "position": [200, 200], "size": [100, 100], "scale": [2, -2], "button": {"handler": "x"}}
  ]
})";

TEST(HitTest, ATapReachesTheTopmostVisibleEnabledButtonOrField) {
  auto scene = Scene::parse(kTapLayout, "taps.json");
  // The points sit close to the edges. Start spans x 340 to 740, so 745 misses it. Under spans y
  // 1600 to 1800 and Cover 1650 to 1750, which leaves 1770 free. Big covers 100 to 300 both ways,
  // so 290 hits and 310 misses; its negative scale must count by magnitude.
  struct Case {
    Vec2 at;
    const char* reaches;  // nullptr: nothing
  } cases[] = {
      {{540, 500}, "Start"},      // its label lies on top but lets the tap through
      {{390, 500}, "Start"},      // its icon counts as the button
      {{745, 500}, nullptr},      // just outside: the backdrop stops it
      {{540, 800}, nullptr},      // a disabled button
      {{540, 1100}, "Field"},     // under a transparent picture
      {{540, 1400}, nullptr},     // hidden: the backdrop beneath takes it
      {{540, 1700}, nullptr},     // a picture drawn over the button
      {{540, 1770}, "Under"},     // the part the picture leaves free
      {{290, 290}, "Big"},        // scaled (mirrored) to 200 x 200
      {{310, 200}, nullptr},
  };
  for (const Case& c : cases) {
    SceneObject* got = tapTarget(*scene, c.at);
    EXPECT_EQ(got ? got->name : "nothing", c.reaches ? c.reaches : "nothing") << c.at.x << "," << c.at.y;
  }
}

// The smaller of the two ratios sets the scale and the spare room is split evenly. For 1000 x 960
// that is min(0.93, 0.5) = 0.5, the picture is 540 wide, and (1000 - 540) / 2 leaves 230 on the
// left.
TEST(ScreenFit, TheReferenceScreenIsScaledCentredAndFlipped) {
  struct Case {
    int width, height;
    float scale, left, top;
  } cases[] = {
      {540, 960, 0.5f, 0, 0},       // exactly half
      {1000, 960, 0.5f, 230, 0},    // bars left and right
      {540, 1200, 0.5f, 0, 120},    // bars above and below
      {2160, 3840, 2.0f, 0, 0},
  };
  for (const Case& c : cases) {
    ScreenFit fit = ScreenFit::fit(c.width, c.height, 1080, 1920);
    EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(fit.left, c.left) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(fit.top, c.top) << c.width << "x" << c.height;
    // The bottom-left of the scene is the bottom-left of the picture area.
    EXPECT_FLOAT_EQ(fit.pixelX(0), c.left);
    // Scene y grows upwards and pixel y downwards, so scene 0 lands on the lowest edge: 120 + 960
    // = 1080 in the 540 x 1200 window.
    EXPECT_FLOAT_EQ(fit.pixelY(0), c.top + 1920 * c.scale);
    // Going to pixels and back must return the same point; the tolerance allows for float
    // rounding.
    Vec2 back = fit.toScene(fit.pixelX(300), fit.pixelY(1500));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 1500, 1e-3);
  }
}

// The parent's scale of 3 must affect neither the child's offset nor its size: only the child's
// own scale counts, giving a width of 200 * 2 = 400 units.
TEST(ScreenFit, AnObjectsRectangleIsItsSizeTimesScaleAroundItsWorldPosition) {
  auto scene = Scene::parse(R"({"objects": [
    {"name": "Parent", "position": [540, 960], "scale": [3, 3], "children": [
      {"name": "Child", "position": [100, -100], "size": [200, 100], "scale": [2, 1]}]}]})",
                            "rect.json");
  ScreenFit fit = ScreenFit::fit(540, 960, 1080, 1920);
  PixelRect r = fit.rect(scene->require("Child"));
  // Centre (640, 860) in the scene is (320, 530) in pixels; 400 x 100 units are 200 x 50 px.
  EXPECT_FLOAT_EQ(r.x, 220);
  // The rectangle is given by its top left corner: 320 - 100 = 220 across and 530 - 25 = 505 down.
  EXPECT_FLOAT_EQ(r.y, 505);
  EXPECT_FLOAT_EQ(r.w, 200);
  EXPECT_FLOAT_EQ(r.h, 50);
}

}  // namespace
}  // namespace quiz::sdl
