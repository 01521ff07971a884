#pragma once
// Everything a scene controller gets from the platform, behind small
// interfaces with a headless and a real implementation each.
#include <string>

#include "platform/AdsSdk.h"
#include "platform/Audio.h"
#include "platform/Browser.h"
#include "platform/GameServices.h"
#include "platform/Input.h"
#include "platform/Locale.h"
#include "platform/MainThreadQueue.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/Settings.h"
#include "platform/log/EventLog.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/routines/Clock.h"

namespace quiz {

// Where the game's files are.
struct AssetPaths {
  std::string layouts;  // menu.json, match.json
  std::string sounds;   // <name>.ogg
  std::string pack;     // the song pack folder
  std::string sprites;  // <name>.svg
};

struct Services {
  const Clock& clock;
  EventLog& log;
  const InputState& input;
  PreferenceStore& prefs;
  AudioSource& audio;
  RandomSource& random;
  SystemLocale& locale;
  Browser& browser;
  AdsSdk& ads;
  GameServices& gameServices;
  SceneLoader& scenes;
  MainThreadQueue& mainThread;
  const Settings& settings;
  AssetPaths paths;
  // Opens a settings address by its key and logs it.
  void openAddress(const std::string& key) const {
    log.write("url " + key);
    browser.open(key, settings.address(key));
  }
};

}  // namespace quiz
