#pragma once
// The game in a real window: every platform service in its SDL form, wired
// the way the headless platform wires its own, and the frame loop that
// samples the clock once, gathers input, runs the scene, draws and presents.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/SceneDirector.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRandom.h"
#include "platform/sdl/Later.h"
#include "platform/sdl/Pointers.h"
#include "platform/sdl/SdlAds.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/ScreenFit.h"
#include "platform/sdl/TextEntry.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace quiz::sdl {

class SceneRenderer;

struct SdlOptions {
  std::string title = "Music Quiz";
  std::string prefsFile;                // empty: the platform's folder for the game
  std::optional<std::string> language;  // fixed system language (--lang)
  AssetPaths paths;
  Settings settings;
  Warn warn;  // where warnings go
};

// SDL itself, started before and ended after everything else.
struct SdlLibraries {
  SdlLibraries();
  ~SdlLibraries();
};

class SdlPlatform {
 public:
  using SceneFactory = std::function<std::unique_ptr<SceneController>(int index, Services& services)>;

  // Throws std::runtime_error when no window can be made.
  explicit SdlPlatform(SdlOptions options);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void setScenes(SceneFactory factory);

  // One frame: events, then (unless the game is paused, when it waits for
  // the window to come back) the clock, input with `extra` added, the
  // scene, the drawing and the present.
  void runFrame(const InputState& extra = {});
  // Frames until the window is closed.
  void runUntilClosed();
  bool closed() const { return closed_; }
  bool paused() const { return paused_; }

  // A tap on a button by name, as a finger on it would give: it reaches the
  // advertisement panel when one is up, the scene's button otherwise.
  void tap(const std::string& name);
  // Saves the current frame as a PNG; the error text when it cannot.
  std::string screenshot(const std::string& path);

  const char* rendererName() const;
  SDL_Window* window() const { return window_; }
  // Where the current scene's reference screen sits in the window's pixels.
  ScreenFit screenFit();

 private:
  SdlLibraries libraries_;

 public:
  Clock clock;
  EventLog log;
  InputState input;
  MainThreadQueue mainThread;
  Later later;
  std::unique_ptr<PreferenceStore> prefs;
  SdlAudio audio;
  HeadlessRandom random;  // a seeded source whose draws a script can also fix
  SdlLocale locale;
  SdlBrowser browser;
  SdlAds ads;
  LocalGameServices gameServices;
  Settings settings;
  SceneDirector director;
  Services services;

 private:
  void createWindow(const SdlOptions& options);
  void handle(const SDL_Event& event);
  void pointerDown(std::int64_t id, float pixelX, float pixelY);
  void pointerMove(std::int64_t id, float pixelX, float pixelY);
  void pointerUp(std::int64_t id, float pixelX, float pixelY);
  void activate(const std::string& name);
  void focus(SceneObject* field);
  void setPaused(bool paused);
  Scene* scene();
  void keepTextInputInStep();
  void draw();
  void pace();

  SceneFactory factory_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> drawer_;
  bool vsync_ = false;
  int refreshRate_ = 60;
  Pointers pointers_;
  TextEntry entry_;
  bool typing_ = false;
  bool closed_ = false;
  bool paused_ = false;
  std::uint64_t lastCounter_ = 0;  // 0: the next frame starts the timing anew
  std::uint64_t lastPresent_ = 0;
  std::int64_t gameMicros_ = 0;
  std::int64_t typedAt_ = 0;  // the last keystroke or focus: the caret shows then
};

}  // namespace quiz::sdl
