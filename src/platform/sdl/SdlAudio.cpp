/*
 * Plays clips through SDL2_mixer and keeps two caches by file path, one of decoded chunks and one
 * of lengths. Failures are cached too, so a bad file is tried and warned about once in each. Call
 * open before prepare: with the device closed, chunk stores null for the file, which then stays
 * silent. Lengths need no device.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/OggLength.h"

namespace quiz::sdl {

SdlAudio::SdlAudio(EventLog& log, std::function<void(const std::string&)> warn)
    : log_(log), warn_(std::move(warn)) {}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Channels stop first, since a chunk must not be freed while it is being mixed; the device
  // closes after the chunks are gone.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
  auto tryOpen = [] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // Undoing the subsystem lets the second attempt start afresh and pick up the changed
    // SDL_AUDIODRIVER.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  Mix_Init(MIX_INIT_OGG);
  if (!tryOpen()) {
    // Copied now, because the second attempt can replace SDL's error text.
    std::string why = SDL_GetError();
    // No sound card (a server, CI): the silent driver keeps the game's timing.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!tryOpen()) {
      if (warn_) warn_("no audio: " + why + "; " + SDL_GetError());
      return false;
    }
    if (warn_) warn_("no audio device (" + why + "); playing silently");
  }
  open_ = true;
  if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
  Mix_AllocateChannels(kChannels);
  return true;
}

Mix_Chunk* SdlAudio::chunk(const Clip& clip) {
  auto known = chunks_.find(clip.file);
  if (known != chunks_.end()) return known->second;
  Mix_Chunk* decoded = open_ ? Mix_LoadWAV(clip.file.c_str()) : nullptr;
  if (!decoded && open_ && warn_) warn_("sound file " + clip.file + " (" + clip.name + "): " + Mix_GetError());
  return chunks_[clip.file] = decoded;
}

void SdlAudio::prepare(const Clip& clip) {
  if (clip.empty()) return;
  chunk(clip);
  length(clip);
}

void SdlAudio::playOneShot(const Clip& clip) {
  // Logged before the checks, so the log shows what the game asked for even when nothing is heard.
  log_.write("sound " + clip.name);
  if (clip.empty() || !open_) return;
  Mix_Chunk* sound = chunk(clip);
  if (!sound) return;
  // Channel -1 means the first free one; with all 16 busy the new clip is dropped and those
  // playing go on.
  if (Mix_PlayChannel(-1, sound, 0) < 0 && warn_) warn_("no free channel for " + clip.name);
}

void SdlAudio::stopAll() {
  log_.write("sound stop");
  if (open_) Mix_HaltChannel(-1);
}

double SdlAudio::length(const Clip& clip) {
  auto known = lengths_.find(clip.file);
  if (known != lengths_.end()) return known->second;
  std::optional<double> seconds = oggLengthSeconds(clip.file);
  if (!seconds && warn_) warn_("sound file " + clip.file + " (" + clip.name + ") cannot be read as Ogg Vorbis");
  // An unreadable file gets length 0, so a caller waiting for its end does not wait.
  return lengths_[clip.file] = seconds.value_or(0.0);
}

void SdlAudio::pause() {
  if (open_) Mix_Pause(-1);
}

void SdlAudio::resume() {
  if (open_) Mix_Resume(-1);
}

}  // namespace quiz::sdl
