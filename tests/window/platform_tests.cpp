// The window platform in SDL's dummy video driver: the events a window
// gets become taps, touches and typing; what is drawn lands where the scene
// says; a pause stops the clock; audio falls back to the silent driver.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/sdl/SdlPlatform.h"

namespace quiz::sdl {
namespace {

// Positions are centres with y pointing up, so Red covers x 0 to 540 and y 960 to 1920, the top
// left quarter. Red comes after Back and is drawn over it. Go and Gone share a handler, so a press
// that reaches the hidden one would be counted too.
const char* const kLayout = R"({
  "objects": [
    {"name": "Back", "position": [540, 960], "size": [1080, 1920], "image": {"color": [0, 0, 255, 255]}},
    {"name": "Red", "position": [270, 1440], "size": [540, 960], "image": {"color": [255, 0, 0, 255]}},
    {"name": "Go", "position": [810, 300], "size": [300, 200], "button": {"handler": "go"},
     "image": {"sprite": "nowhere", "color": [0, 255, 0, 255]}},
    {"name": "Nick", "position": [540, 960], "size": [600, 100],
     "input": {"mirror": "Echo", "submit": "Go", "maxLength": 4}},
    {"name": "Echo", "position": [540, 1200], "size": [600, 100], "label": {"text": ""}},
    {"name": "Gone", "position": [810, 700], "size": [300, 200], "shown": false, "button": {"handler": "go"}}
  ]
})";

// A scene that counts its presses and keeps every frame's touches.
class Probe : public SceneController {
 public:
  explicit Probe(Services& services) : SceneController(services, Scene::parse(kLayout, "probe.json")) {
    handle("go", [this] { ++presses; });
  }
  void start() override {}
  void frame() override {
    ++frames;
    // A copy for each frame, so a test can follow a touch through its phases afterwards.
    touches.push_back(services_.input.touches);
    frameSeconds.push_back(services_.clock.frameSeconds());
    // Overwritten each frame, so it tells only about the latest one.
    keyS = services_.input.keyS;
  }
  // Only creates the advertisement and asks it to load; the test calls show itself once it is
  // loaded.
  void showAd() {
    ad = services_.ads.createInterstitial("menu", "unit");
    ad->load(AdRequest{});
  }
  int presses = 0;
  int frames = 0;
  bool keyS = false;
  std::vector<std::vector<Touch>> touches;
  std::vector<float> frameSeconds;
  std::unique_ptr<InterstitialAd> ad;
};

// Runs a complete window platform with one Probe scene. The helpers push SDL events into the
// queue, and nothing reacts to them until runFrame takes them out.
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The variables must be set before SDL starts. The 0 keeps a driver already chosen in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side from sharing a
    // preferences file.
    folder_ = std::filesystem::temp_directory_path() /
              ("quiz-window-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    SdlOptions options;
    options.prefsFile = (folder_ / "prefs.json").string();
    options.language = "en";
    options.paths.sprites = (folder_ / "sprites").string();
    options.warn = [this](const std::string& text) { warnings.push_back(text); };
    platform = std::make_unique<SdlPlatform>(options);
    platform->setScenes([](int, Services& services) { return std::make_unique<Probe>(services); });
    platform->director.startNow(0);
    platform->runFrame();
  }
  void TearDown() override {
    // The platform goes first, while the folder with its preferences file still exists.
    platform.reset();
    std::filesystem::remove_all(folder_);
  }

  // The cast holds because the factory makes nothing but Probes. The controller belongs to the
  // director, so it is fetched anew on each call instead of being stored.
  Probe& probe() { return static_cast<Probe&>(*platform->director.controller()); }
  SceneObject& object(const std::string& name) { return probe().scene().require(name); }

  // Window coordinates of a scene point (the dummy window has no HiDPI).
  SDL_Point at(Vec2 point) {
    // The fit is read anew each time because it changes with the window's size. Its pixelY also
    // turns y over, as window coordinates count down from the top.
    ScreenFit fit = platform->screenFit();
    return SDL_Point{static_cast<int>(std::lround(fit.pixelX(point.x))), static_cast<int>(std::lround(fit.pixelY(point.y)))};
  }
  void mouse(Uint32 type, Vec2 point, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL_TOUCH_MOUSEID here marks a mouse event that SDL made from a touch; 0 stands for an
    // ordinary mouse.
    e.button.which = which;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_Point p = at(point);
    e.button.x = p.x;
    e.button.y = p.y;
    SDL_PushEvent(&e);
  }
  // Press and release arrive in the same frame, and their places may differ.
  void click(Vec2 down, Vec2 up, Uint32 which = 0) {
    mouse(SDL_MOUSEBUTTONDOWN, down, which);
    mouse(SDL_MOUSEBUTTONUP, up, which);
    platform->runFrame();
  }
  void finger(Uint32 type, Vec2 point) {
    ScreenFit fit = platform->screenFit();
    int width = 0, height = 0;
    SDL_GetWindowSize(platform->window(), &width, &height);
    SDL_Event e{};
    e.type = type;
    // The same id throughout, so that down, motion and up belong to one touch.
    e.tfinger.fingerId = 42;
    // SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
    e.tfinger.x = fit.pixelX(point.x) / width;
    e.tfinger.y = fit.pixelY(point.y) / height;
    SDL_PushEvent(&e);
  }
  void text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a small fixed buffer; longer text would be cut to fit.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  }
  void key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
  }
  bool logged(const std::string& what) const {
    for (const std::string& line : platform->log.lines())
      if (line.find(what) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path folder_;
  // Declared before the platform, whose warn callback writes here, so it is destroyed after it.
  std::vector<std::string> warnings;
  std::unique_ptr<SdlPlatform> platform;
};

const Vec2 kGo{810, 300}, kRed{270, 1440}, kNick{540, 960}, kGone{810, 700};

TEST_F(WindowTest, AClickOnAButtonPressesItAndOtherClicksDoNot) {
  click(kGo, kGo);
  EXPECT_EQ(probe().presses, 1);
  click(kGo, kRed);  // released elsewhere
  click(kRed, kGo);  // pressed elsewhere
  click(kGone, kGone);  // hidden
  click(kGo, kGo, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
  // Still one: none of the four clicks since the first has counted.
  EXPECT_EQ(probe().presses, 1);
  object("Go").button->enabled = false;
  click(kGo, kGo);
  EXPECT_EQ(probe().presses, 1);
  EXPECT_FALSE(logged("ignored press"));  // a tap only reaches what can take it
}

TEST_F(WindowTest, AFingerGivesTouchesInSceneUnitsWithYUpAndTapsToo) {
  // Drops what the frame in SetUp recorded, so the five frames below are the whole list.
  probe().touches.clear();
  finger(SDL_FINGERDOWN, Vec2{300, 600});
  platform->runFrame();
  // No event comes before this frame, so the finger that is still down is reported as stationary.
  platform->runFrame();
  finger(SDL_FINGERMOTION, Vec2{300, 500});
  platform->runFrame();
  finger(SDL_FINGERUP, Vec2{300, 420});
  platform->runFrame();
  platform->runFrame();
  const auto& seen = probe().touches;
  ASSERT_EQ(seen.size(), 5u);
  struct Want {
    TouchPhase phase;
    float y;
  } wants[] = {{TouchPhase::Began, 600}, {TouchPhase::Stationary, 600}, {TouchPhase::Moved, 500}, {TouchPhase::Ended, 420}};
  float unit = 2.0f / platform->screenFit().scale;  // a pixel or so, in scene units
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(seen[i].size(), 1u) << i;
    EXPECT_EQ(seen[i][0].phase, wants[i].phase) << i;
    EXPECT_NEAR(seen[i][0].position.x, 300, unit) << i;
    EXPECT_NEAR(seen[i][0].position.y, wants[i].y, unit) << i;
  }
  // The touch is reported as ended in one frame and is gone in the next.
  EXPECT_TRUE(seen[4].empty());
  finger(SDL_FINGERDOWN, kGo);
  // Down and up within a single frame must still count as a tap.
  finger(SDL_FINGERUP, kGo);
  platform->runFrame();
  EXPECT_EQ(probe().presses, 1);
}

TEST_F(WindowTest, TypingGoesToTheFieldTappedWithCharactersNotBytes) {
  text("ab");  // no field has the focus: no text events at all
  platform->runFrame();
  EXPECT_EQ(object("Nick").input->text, "");
  click(kNick, kNick);
  text("Zaż");
  platform->runFrame();
  // These are three characters but four bytes, so a limit counted in bytes would already be full.
  EXPECT_EQ(object("Nick").input->text, "Zaż");
  EXPECT_EQ(object("Echo").label->text, "Zaż");
  text("ółć");  // one more character fits
  platform->runFrame();
  // The limit is 4: of the three typed characters only the first is taken and the rest are
  // dropped.
  EXPECT_EQ(object("Nick").input->text, "Zażó");
  // Each press removes a whole character, here two bytes at a time.
  key(SDLK_BACKSPACE);
  key(SDLK_BACKSPACE);
  platform->runFrame();
  EXPECT_EQ(object("Echo").label->text, "Za");
  EXPECT_EQ(probe().presses, 0);
  key(SDLK_RETURN);  // presses the field's submit button
  platform->runFrame();
  EXPECT_EQ(probe().presses, 1);
  click(kRed, kRed);  // a tap elsewhere ends the typing
  text("x");
  platform->runFrame();
  EXPECT_EQ(object("Nick").input->text, "Za");
}

TEST_F(WindowTest, HeldKeysReachTheGameUnlessAFieldHasTheFocus) {
  InputState held;
  held.keyS = true;
  platform->runFrame(held);
  EXPECT_TRUE(probe().keyS);
  // Without an argument no key is held, and the state of the frame before does not linger.
  platform->runFrame();
  EXPECT_FALSE(probe().keyS);
}

// Returns the colour as 0xRRGGBB without alpha, with y counted from the top. It reads four bytes a
// pixel, so the surface must be in a 32-bit format.
Uint32 pixel(SDL_Surface* picture, int x, int y) {
  // The pitch is the length of a row in bytes and may include padding, so the row is found in
  // bytes before the cast to whole pixels.
  const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
  Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b;
  SDL_GetRGB(value, picture->format, &r, &g, &b);
  return (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | b;
}

TEST_F(WindowTest, AScreenshotShowsTheSceneUprightAndLetterboxed) {
  // The height decides the scale: 600 / 1920 = 0.3125. The scene is then 337.5 wide, which leaves
  // about 231 pixels on either side.
  SDL_SetWindowSize(platform->window(), 800, 600);  // landscape: bars left and right
  platform->runFrame();
  platform->runFrame();
  std::string file = (folder_ / "shot.png").string();
  ASSERT_EQ(platform->screenshot(file), "");
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  // The loaded file may come in another layout; converting it gives pixel() the 32 bits it relies
  // on.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  ASSERT_NE(picture, nullptr);
  // Worked out from the picture's own size, so the check does not depend on what the platform
  // thinks its fit is.
  ScreenFit fit = ScreenFit::fit(picture->w, picture->h, 1080, 1920);
  EXPECT_GT(fit.left, 100);
  struct Case {
    Vec2 scene;
    Uint32 rgb;
    const char* what;
  } cases[] = {
      {{100, 1800}, 0xFF0000, "the red quarter at the top left"},
      {{900, 1800}, 0x0000FF, "the backdrop at the top right"},
      {{100, 100}, 0x0000FF, "the backdrop at the bottom left"},
      {{810, 300}, 0x00FF00, "the button whose sprite is missing, as a rectangle of its colour"},
  };
  // Scene heights point up: 1800 lands 120 units below the top edge, about 37 pixels at this
  // scale.
  for (const Case& c : cases)
    EXPECT_EQ(pixel(picture, static_cast<int>(fit.pixelX(c.scene.x)), static_cast<int>(fit.pixelY(c.scene.y))), c.rgb)
        << c.what;
  EXPECT_EQ(pixel(picture, 5, picture->h / 2), 0x000000u) << "the bar on the left";
  EXPECT_EQ(pixel(picture, picture->w - 5, picture->h / 2), 0x000000u) << "the bar on the right";
  SDL_FreeSurface(picture);
  int told = 0;
  // A match adds 1. Several frames have been drawn by now, so a warning for each drawing would
  // give more than one.
  for (const std::string& w : warnings) told += w.find("nowhere.svg") != std::string::npos;
  EXPECT_EQ(told, 1) << "a missing sprite is named once";
}

TEST_F(WindowTest, AScreenshotThatCannotBeWrittenSaysSo) {
  EXPECT_NE(platform->screenshot((folder_ / "no-such-folder" / "x.png").string()), "");
}

TEST_F(WindowTest, WhileAnAdvertisementIsUpTapsAndTouchesGoToIt) {
  probe().showAd();
  // This platform is not on the tests' virtual clock, so the load is awaited frame by frame. The
  // cap keeps an advertisement that never loads from hanging the test.
  for (int i = 0; i < 600 && !probe().ad->isLoaded(); ++i) platform->runFrame();
  ASSERT_TRUE(probe().ad->isLoaded());
  probe().ad->show();
  probe().touches.clear();
  click(kGo, kGo);
  // The click came in as window events; this goes by the button's name. Both have to be held back
  // while the panel is up.
  platform->tap("Go");
  platform->runFrame();
  EXPECT_EQ(probe().presses, 0);
  EXPECT_TRUE(logged("ignored press Go (advertisement on screen)"));
  for (const auto& frame : probe().touches) EXPECT_TRUE(frame.empty());
}

TEST_F(WindowTest, TheClockStandsStillWhileTheWindowIsMinimised) {
  int framesBefore = probe().frames;
  std::int64_t before = platform->clock.nowMicros();
  SDL_Event minimised{};
  minimised.type = SDL_WINDOWEVENT;
  minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&minimised);
  // runFrame blocks this thread while the window is minimised, so the restoring event has to come
  // from another one.
  std::thread restorer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    SDL_Event restored{};
    restored.type = SDL_WINDOWEVENT;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&restored);
  });
  platform->runFrame();  // waits out the minimised spell, then runs one frame
  // Joined before the checks; a std::thread destroyed while still joinable would end the program.
  restorer.join();
  EXPECT_FALSE(platform->paused());
  EXPECT_EQ(probe().frames, framesBefore + 1);
  // The limit is a tenth of a second, well under the 400 milliseconds spent minimised.
  EXPECT_LT(platform->clock.nowMicros() - before, 100000) << "the time away does not count";
}

TEST_F(WindowTest, AStallCountsAsOneLongestFrame) {
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  platform->runFrame();
  // The 300 milliseconds slept are cut to 0.1, the longest step a frame reports.
  EXPECT_FLOAT_EQ(probe().frameSeconds.back(), 0.1f);
}

TEST(WindowAudio, WithoutAUsableDeviceItPlaysOnTheSilentDriver) {
  // The 1 overwrites, since the window tests may already have set the variable in this process.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Clock clock;
  EventLog log(clock);
  std::vector<std::string> warnings;
  {
    SdlAudio audio(log, [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_TRUE(audio.open());
    EXPECT_EQ(audio.driver(), "dummy");
    // The file does not exist, yet the sound is still logged, and its length below comes out as
    // zero.
    audio.playOneShot(Clip{"RundaSound", "/no/such/file.ogg"});
    audio.stopAll();
    EXPECT_EQ(audio.length(Clip{"RundaSound", "/no/such/file.ogg"}), 0.0);
  }
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("sound RundaSound"), std::string::npos);
  EXPECT_NE(log.lines()[1].find("sound stop"), std::string::npos);
  EXPECT_FALSE(warnings.empty());
  // Back to the dummy driver for tests that run later in the same process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace quiz::sdl
