#pragma once
// Draws a scene's tree with an SDL_Renderer: pictures from the sprite
// folder rasterised at the size they are shown, labels with SDL2_ttf,
// input fields with their caret, and the advertisement panel on top.
// Pictures and texts are cached and made again only when what they show
// changes.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/sdl/ScreenFit.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace quiz::sdl {

class SdlAds;

class SceneRenderer {
 public:
  using Warn = std::function<void(const std::string&)>;
  SceneRenderer(SDL_Renderer* renderer, std::string spriteFolder, std::string fontFile, Warn warn);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Where the scene's reference screen sits in the renderer's output now.
  ScreenFit fit(const Scene* scene) const;

  // Draws a whole frame into the back buffer (no present). `focused` is the
  // input field that takes typing; its caret blinks, shown for the first
  // half second after `typedMicrosAgo` = 0 (the last keystroke).
  void draw(const Scene* scene, const SceneObject* focused, const SdlAds& ads, std::int64_t typedMicrosAgo);

  // Saves what the back buffer holds as a PNG; the error text when it cannot.
  std::string savePng(const std::string& path) const;

  const std::string& fontFile() const { return fontFile_; }

 private:
  struct SpriteSource {
    std::vector<unsigned char> bytes;  // empty: missing or unreadable
  };
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::int64_t usedInFrame = 0;
  };
  struct CachedText {
    std::string text;
    int pixels = 0, wrap = 0;
    CachedTexture image;
  };

  SDL_Texture* sprite(const std::string& name, int width, int height);
  TTF_Font* font(int pixels);
  const CachedTexture* text(const void* key, const std::string& text, int pixels, int wrap);
  void fill(const PixelRect& rect, Color color);
  void drawImage(const SceneObject& object, const PixelRect& rect);
  void drawText(const void* key, const std::string& text, const LabelPart& style, const PixelRect& rect);
  void drawField(const SceneObject& field, const PixelRect& rect, bool focused, std::int64_t typedMicrosAgo,
                 const Scene& scene);
  void drawPanel(const SdlAds& ads);
  void forgetUnused();

  SDL_Renderer* renderer_;
  std::string spriteFolder_;
  std::string fontFile_;
  Warn warn_;
  ScreenFit fit_;
  std::int64_t frame_ = 0;
  std::map<std::string, SpriteSource> sources_;
  std::map<std::string, CachedTexture> sprites_;  // by "name@WxH"
  std::map<int, TTF_Font*> fonts_;                // by pixel size
  std::map<const void*, CachedText> texts_;       // by the object that shows it
  bool fontMissingTold_ = false;
};

// The font file to use: the settings' choice, else DejaVu Sans where the
// system keeps it. Empty when none is there.
std::string findFont(const std::string& configured);

}  // namespace quiz::sdl
