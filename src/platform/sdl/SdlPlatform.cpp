/*
 * Hosts the game in an SDL window and drives it frame by frame. Events become pointer presses in
 * scene units, typing or a change of the paused state. Each frame then advances the game clock,
 * runs delayed work and advertisements, hands the input to the director, draws and presents. An
 * advertisement panel keeps the window's touches and keys from the scene. Setting a scene factory
 * comes before running frames, as scenes are built through it.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>
#include <stdexcept>

#include "platform/prefs/FilePreferenceStore.h"
#include "platform/sdl/HitTest.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/ScreenFit.h"

namespace quiz::sdl {

namespace {

// The mouse shares the pointer tracker with fingers, so it takes an extreme id to stay apart from
// theirs.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();
// A longer frame (a stall, a debugger) counts as this much, so that nothing
// on the stage jumps.
constexpr std::int64_t kLongestFrameMicros = 100000;

// Whether the machine has a graphics device worth a GL context. Without
// one, GL is emulated on the processor and costs more than SDL's own
// software renderer.
bool hasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  // With the error code passed in, a missing /dev/dri gives an empty loop and the answer false
  // instead of an exception. An entry such as renderD128 counts; card0 does not.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

// True when a GL renderer runs on Mesa's processor emulation.
bool glIsEmulated(SDL_Renderer* renderer) {
  // Needs the renderer's GL context to be current, as it is just after creation. Whatever cannot
  // be found out gives false, which keeps the renderer.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const unsigned char* name = getString(0x1F01);  // GL_RENDERER
  if (!name) return false;
  std::string text(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (text.find(soft) != std::string::npos) return true;
  return false;
}

std::unique_ptr<PreferenceStore> makeStore(const SdlOptions& options) {
  std::string path = options.prefsFile.empty() ? defaultPrefsFile(options.warn) : options.prefsFile;
  return std::make_unique<FilePreferenceStore>(path, options.warn);
}

}  // namespace

SdlLibraries::SdlLibraries() {
  // Touches make no mouse events of their own, and mouse clicks no touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The hints are set before SDL_Init so that they already hold when video and events start.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
  // Without a display SDL falls back to drawing nowhere; say so instead,
  // unless that was asked for (the window tests ask for the dummy driver).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    // The destructor does not run for a constructor that throws, so SDL is shut down here by hand.
    SDL_Quit();
    throw std::runtime_error("there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)");
  }
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

SdlPlatform::SdlPlatform(SdlOptions options)
    : log(clock),
      mainThread(clock),
      later(clock, mainThread),
      prefs(makeStore(options)),
      audio(log, options.warn),
      random(std::random_device{}()),
      browser(options.warn),
      ads(clock, log, mainThread, later),
      gameServices(log, later),
      settings(options.settings),
      director(log, mainThread),
      services{clock,  log,     input, *prefs, audio,        random,   locale,
               browser, ads,    gameServices, director, mainThread, settings, options.paths} {
  prefs->setObserver([this](const std::string& write) { log.write("pref " + write); });
  if (options.language) locale.force(*options.language);
  audio.open();
  createWindow(options);
  std::string font = findFont(settings.fontPath);
  // The drawer keeps the renderer pointer, so createWindow has to come first.
  drawer_ = std::make_unique<SceneRenderer>(renderer_, options.paths.sprites, font, options.warn);
  if (font.empty() && options.warn) options.warn("no font file found; texts are not drawn");
  // Typing starts only when a field takes the focus, so S and W reach the board.
  SDL_StopTextInput();
}

SdlPlatform::~SdlPlatform() {
  director.setFactory(nullptr);
  // The drawer goes before the renderer that owns its textures, and the renderer before its
  // window.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlPlatform::createWindow(const SdlOptions& options) {
  // A portrait window that fits the screen, at most half the reference size.
  int height = 960;
  // A usable height of 1000 gives a window 900 high and 506 wide; from about 1067 up it stays at
  // 960 by 540.
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
    height = std::min(height, static_cast<int>(usable.h * 0.9));
  int width = height * 9 / 16;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 180, 320);

  // A driver picked through the hint or its environment variable is tried on any machine and kept
  // even if its GL is emulated.
  bool chosenByUser = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (chosenByUser || hasGraphicsDevice()) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && !chosenByUser && glIsEmulated(renderer_)) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  if (!renderer_) {
    // Otherwise SDL may put the software renderer's picture on screen through GL, bringing back
    // the emulation just avoided.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  // The software renderer claims vsync but presents at once: pace it ourselves.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  SDL_DisplayMode mode;
  // A rate of 0 means the display does not say; the default is kept then, as the rate is used as a
  // divisor later.
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refreshRate_ = mode.refresh_rate;
}

const char* SdlPlatform::rendererName() const {
  static SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return "?";
  return info.name;
}

void SdlPlatform::setScenes(SceneFactory factory) {
  factory_ = std::move(factory);
  // Runs whenever the director asks for a scene. Focus and pointers are dropped along with the
  // delayed reports because they refer to objects of the scene being left.
  director.setFactory([this](int index) {
    // Delayed reports of the old scene must not reach the new one.
    later.clear();
    entry_.drop();
    pointers_.cancelAll();
    return factory_(index, services);
  });
}

ScreenFit SdlPlatform::screenFit() { return drawer_->fit(scene()); }

// Null while the director has no controller, so callers check before use.
Scene* SdlPlatform::scene() {
  SceneController* controller = director.controller();
  return controller ? &controller->scene() : nullptr;
}

// ---- events -----------------------------------------------------------

void SdlPlatform::handle(const SDL_Event& event) {
  int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  // Mouse positions come in window points but drawing is in pixels. On a display with 540 points
  // across 1080 pixels the factor is 2, so a click at x 100 lands on pixel 200. Finger positions
  // come as fractions of the window and are multiplied by the pixel size directly.
  float perPointX = static_cast<float>(pixelWidth) / std::max(1, windowWidth);
  float perPointY = static_cast<float>(pixelHeight) / std::max(1, windowHeight);
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setPaused(false);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setPaused(true);
      else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        setPaused(false);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        pointerDown(kMouse, event.button.x * perPointX, event.button.y * perPointY);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
        pointerMove(kMouse, event.motion.x * perPointX, event.motion.y * perPointY);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        pointerUp(kMouse, event.button.x * perPointX, event.button.y * perPointY);
      break;
    case SDL_FINGERDOWN:
      pointerDown(event.tfinger.fingerId, event.tfinger.x * pixelWidth, event.tfinger.y * pixelHeight);
      break;
    case SDL_FINGERMOTION:
      pointerMove(event.tfinger.fingerId, event.tfinger.x * pixelWidth, event.tfinger.y * pixelHeight);
      break;
    case SDL_FINGERUP:
      pointerUp(event.tfinger.fingerId, event.tfinger.x * pixelWidth, event.tfinger.y * pixelHeight);
      break;
    case SDL_TEXTINPUT:
      if (Scene* current = scene()) entry_.type(*current, event.text.text);
      // The caret's blink is timed from here, so it stays visible while someone types.
      typedAt_ = clock.nowMicros();
      break;
    case SDL_KEYDOWN: {
      Scene* current = scene();
      // Keys matter here only to a focused field; S and W for the board are read in runFrame.
      if (!current || !entry_.focused(current)) break;
      SDL_Keycode key = event.key.keysym.sym;
      typedAt_ = clock.nowMicros();
      if (key == SDLK_BACKSPACE) {
        entry_.backspace(*current);
      } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        std::string submit = entry_.submit(*current);
        // What submit returns is the name of an object to press, and an empty name means there is
        // nothing to press.
        if (!submit.empty()) tap(submit);
      } else if (key == SDLK_ESCAPE) {
        focus(nullptr);
      }
      break;
    }
    default:
      break;
  }
}

void SdlPlatform::pointerDown(std::int64_t id, float pixelX, float pixelY) {
  Scene* current = scene();
  Vec2 at = drawer_->fit(current).toScene(pixelX, pixelY);
  std::string target;
  // Under an advertisement panel the game gets neither touches nor taps.
  if (current && !ads.panel())
    if (SceneObject* reached = tapTarget(*current, at)) target = reached->name;
  // The marker stands for the panel in place of an object name, and pointerUp passes the same one.
  // A press is thus recorded under the panel even though no scene object was looked up.
  pointers_.down(id, at, ads.panel() ? "\x01panel" : target);
}

void SdlPlatform::pointerMove(std::int64_t id, float pixelX, float pixelY) {
  pointers_.move(id, drawer_->fit(scene()).toScene(pixelX, pixelY));
}

void SdlPlatform::pointerUp(std::int64_t id, float pixelX, float pixelY) {
  Scene* current = scene();
  Vec2 at = drawer_->fit(current).toScene(pixelX, pixelY);
  if (ads.panel()) {
    // The release is passed to the tracker in either case, but reaches the advertisement only if
    // the tracker calls it a tap.
    if (pointers_.up(id, at, "\x01panel")) ads.tap(at);
    return;
  }
  std::string target;
  if (current)
    if (SceneObject* reached = tapTarget(*current, at)) target = reached->name;
  std::optional<std::string> tapped = pointers_.up(id, at, target);
  // A release over empty space takes the focus away; one over an object that does not count as a
  // tap leaves it alone.
  if (tapped) activate(*tapped);
  else if (target.empty()) focus(nullptr);
}

void SdlPlatform::activate(const std::string& name) {
  Scene* current = scene();
  SceneObject* object = current ? current->find(name) : nullptr;
  if (!object) return;
  // An input field takes the focus and is not pressed. For other objects the focus goes first, so
  // the controller handles the press with typing already ended.
  if (object->input) return focus(object);
  focus(nullptr);
  tap(name);
}

void SdlPlatform::tap(const std::string& name) {
  // Checked here as well as in the pointer code, because Enter in a focused field comes this way
  // while a panel is up.
  if (ads.panel()) {
    log.write("ignored press " + name + " (advertisement on screen)");
    return;
  }
  if (SceneController* controller = director.controller()) controller->press(name);
}

void SdlPlatform::focus(SceneObject* field) {
  Scene* current = scene();
  if (field && current) {
    entry_.focus(*current, *field);
    typedAt_ = clock.nowMicros();
    PixelRect r = drawer_->fit(current).rect(*field);
    SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    // Tells the system where the field is, so that an input method's window or on-screen keyboard
    // can keep clear of it.
    SDL_SetTextInputRect(&area);
  } else {
    entry_.drop();
  }
  keepTextInputInStep();
}

// Text input (and a phone's keyboard) is on exactly while a field has the focus.
void SdlPlatform::keepTextInputInStep() {
  // Also asked every frame, since a scene change drops the focus directly without passing through
  // focus. Comparing with typing_ limits the SDL calls to real changes.
  bool wanted = entry_.focused(scene()) != nullptr;
  if (wanted == typing_) return;
  typing_ = wanted;
  if (wanted) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void SdlPlatform::setPaused(bool paused) {
  // Window and application events can both report the same change, so a repeat does nothing.
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    audio.pause();
    // A finger lifted while the game is away may not be reported, so held pointers are let go now.
    pointers_.cancelAll();
  } else {
    audio.resume();
    lastCounter_ = 0;  // the time away does not count
  }
}

// ---- the frame --------------------------------------------------------

void SdlPlatform::runFrame(const InputState& extra) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  // The whole frame stops here while paused: no game time passes and nothing is drawn. The wait
  // ends early when an event arrives, so resuming or closing is noticed at once.
  while (paused_ && !closed_) {
    if (SDL_WaitEventTimeout(&event, 250)) handle(event);
  }
  if (closed_) return;

  std::uint64_t counter = SDL_GetPerformanceCounter();
  // The first frame and the first after a pause have no earlier counter to measure from, so they
  // count as one display frame, 16666 microseconds at 60 Hz.
  std::int64_t micros = 1000000 / refreshRate_;
  if (lastCounter_ != 0)
    micros = static_cast<std::int64_t>((counter - lastCounter_) * 1000000 / SDL_GetPerformanceFrequency());
  lastCounter_ = counter;
  // Game time is the sum of these limited steps, so a stall of two seconds moves the game and the
  // advertisement countdown by only 0.1 s.
  micros = std::clamp<std::int64_t>(micros, 0, kLongestFrameMicros);
  gameMicros_ += micros;
  clock.beginFrame(gameMicros_, static_cast<float>(micros) / 1e6f);

  // These read the clock, so they come after beginFrame, and before the scene runs so that it
  // meets their results in this frame.
  later.postDue();
  ads.update();
  keepTextInputInStep();
  // Taken even when a panel is up, in which case the touches are thrown away.
  std::vector<Touch> touches = pointers_.frame();
  input = InputState{};
  if (!ads.panel()) {
    input.touches = std::move(touches);
    // While a field is being typed in, S and W are letters and must not also move the board.
    if (!typing_) {
      const Uint8* keys = SDL_GetKeyboardState(nullptr);
      input.keyS = keys[SDL_SCANCODE_S] != 0;
      input.keyW = keys[SDL_SCANCODE_W] != 0;
    }
  }
  // Input handed in by the caller is added after the window's own and gets through even under a
  // panel or while typing.
  input.touches.insert(input.touches.end(), extra.touches.begin(), extra.touches.end());
  input.keyS = input.keyS || extra.keyS;
  input.keyW = input.keyW || extra.keyW;

  director.runFrame();
  // Input is valid only while the director runs; clearing it keeps later code from acting on the
  // same touches again.
  input = InputState{};
  draw();
  SDL_RenderPresent(renderer_);
  pace();
}

void SdlPlatform::draw() {
  drawer_->draw(scene(), entry_.focused(scene()), ads, clock.nowMicros() - typedAt_);
}

// Without vsync (the software renderer), wait out the display's frame.
void SdlPlatform::pace() {
  std::uint64_t frequency = SDL_GetPerformanceFrequency();
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (!vsync_ && lastPresent_ != 0) {
    // At 60 Hz with a counter of 1000000000 per second, a frame is 16666666 ticks. If 10000000
    // have passed, 6666666 remain and the delay is 6 ms, rounded down.
    std::uint64_t due = lastPresent_ + frequency / static_cast<std::uint64_t>(refreshRate_);
    if (now < due) {
      SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
      now = SDL_GetPerformanceCounter();
    }
  }
  // Measured from the actual end of the wait, so a late frame does not make the next ones hurry to
  // catch up.
  lastPresent_ = now;
}

void SdlPlatform::runUntilClosed() {
  while (!closed_) runFrame();
}

std::string SdlPlatform::screenshot(const std::string& path) {
  // The picture must be saved between drawing and presenting, because the back buffer's content is
  // not dependable after a present. Game time does not move, and the frame is presented even if
  // saving fails.
  draw();
  std::string error = drawer_->savePng(path);
  SDL_RenderPresent(renderer_);
  return error;
}

}  // namespace quiz::sdl
