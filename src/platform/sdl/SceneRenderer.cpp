/*
 * Draws one frame: the scene's pictures, texts and input fields, then the advertisement panel on
 * top. draw() first sets the frame number and the screen fit that the other drawing methods read,
 * so their order matters. Pictures are rasterised from SVG bytes per size and texts per owner;
 * both are cached as textures stamped with the frame that last used them, and forgetUnused()
 * destroys stale ones at the end. A missing sprite becomes a coloured rectangle, and a missing
 * font leaves texts out. Presenting the frame is left to the caller.
 */
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/sdl/SdlAds.h"

namespace quiz::sdl {

namespace {

// Sizes are rounded up to steps so that a picture whose scale is animated
// is not rasterised again on every frame.
int sizeStep(float pixels) {
  // Up to 256 pixels the step is 16, above that 64: 100 becomes 112, 256 stays 256 and 257 becomes
  // 320. Zero or less counts as 1 and gives 16.
  int wanted = std::max(1, static_cast<int>(std::ceil(pixels)));
  int step = wanted <= 256 ? 16 : 64;
  return (wanted + step - 1) / step * step;
}

// A picture size not drawn for this many frames is dropped.
const int kForgetAfterFrames = 600;

SDL_FRect toSdl(const PixelRect& r) { return SDL_FRect{r.x, r.y, r.w, r.h}; }

bool fileExists(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return file.good();
}

// Markers that stand for the panel's own texts in the text cache.
const char kPanelTitle = 't', kPanelLine = 'l', kPanelClose = 'c';

}  // namespace

// A configured font that cannot be opened gives an empty result, without falling back to the known
// paths. The renderer accepts an empty path and then draws no texts.
std::string findFont(const std::string& configured) {
  if (!configured.empty()) return fileExists(configured) ? configured : std::string();
  const char* const known[] = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",  // Debian, Ubuntu
      "/usr/share/fonts/TTF/DejaVuSans.ttf",              // Arch
      "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",  // Fedora
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
      "/usr/local/share/fonts/DejaVuSans.ttf",
  };
  for (const char* path : known)
    if (fileExists(path)) return path;
  return "";
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string spriteFolder, std::string fontFile, Warn warn)
    : renderer_(renderer), spriteFolder_(std::move(spriteFolder)), fontFile_(std::move(fontFile)),
      warn_(std::move(warn)) {
  // fill() depends on this: without blending, a colour with alpha 50 would be painted opaque.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Must run while the SDL renderer and SDL_ttf are still alive, as destroying the renderer also
// frees its textures. Null entries are remembered failures.
SceneRenderer::~SceneRenderer() {
  for (auto& [key, cached] : sprites_)
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  for (auto& [key, cached] : texts_)
    if (cached.image.texture) SDL_DestroyTexture(cached.image.texture);
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

ScreenFit SceneRenderer::fit(const Scene* scene) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Without a scene the panel still needs a coordinate system, so a 1080 x 1920 one is used.
  return ScreenFit::fit(width, height, scene ? scene->screenWidth() : 1080.0f,
                        scene ? scene->screenHeight() : 1920.0f);
}

// ---- pictures ---------------------------------------------------------

SDL_Texture* SceneRenderer::sprite(const std::string& name, int width, int height) {
  // Each name and rounded size has its own entry. A null texture is cached too, so a failure is
  // not retried on each frame.
  std::string key = name + "@" + std::to_string(width) + "x" + std::to_string(height);
  if (auto cached = sprites_.find(key); cached != sprites_.end()) {
    cached->second.usedInFrame = frame_;
    return cached->second.texture;
  }
  // The file's bytes are kept apart from the textures, so a new size needs no disk access. A
  // missing file is stored as empty bytes and therefore reported once.
  auto source = sources_.find(name);
  if (source == sources_.end()) {
    std::string path = spriteFolder_ + "/" + name + ".svg";
    std::ifstream file(path, std::ios::binary);
    SpriteSource read;
    if (file) read.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (read.bytes.empty() && warn_) warn_("sprite file " + path + " is missing; drawing a plain rectangle");
    source = sources_.emplace(name, std::move(read)).first;
  }
  CachedTexture made;
  made.usedInFrame = frame_;
  if (!source->second.bytes.empty()) {
    // The stream reads the kept bytes in place, without a copy. IMG_LoadSizedSVG_RW does not close
    // it, so that is done here.
    SDL_RWops* memory = SDL_RWFromConstMem(source->second.bytes.data(), static_cast<int>(source->second.bytes.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(memory, width, height);
    SDL_RWclose(memory);
    if (surface) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      made.width = surface->w;
      made.height = surface->h;
      SDL_FreeSurface(surface);
      if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    } else {
      if (warn_) warn_("sprite file " + spriteFolder_ + "/" + name + ".svg cannot be drawn (" + IMG_GetError() +
                       "); drawing a plain rectangle");
      source->second.bytes.clear();  // tell it once
    }
  }
  sprites_[key] = made;
  return made.texture;
}

void SceneRenderer::fill(const PixelRect& rect, Color color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_FRect r = toSdl(rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void SceneRenderer::drawImage(const SceneObject& object, const PixelRect& rect) {
  const ImagePart& image = *object.image;
  if (rect.w <= 0 || rect.h <= 0) return;
  // The texture has the rounded size and is stretched to the exact rectangle, so a width growing
  // from 100 to 110 pixels keeps using the 112 one.
  SDL_Texture* texture = image.sprite.empty() ? nullptr : sprite(image.sprite, sizeStep(rect.w), sizeStep(rect.h));
  if (!texture) return fill(rect, image.color);
  // Both settings stay on the texture, which several objects may share, so they are set before
  // each copy. White with full alpha leaves the picture unchanged.
  SDL_SetTextureColorMod(texture, image.color.r, image.color.g, image.color.b);
  SDL_SetTextureAlphaMod(texture, image.color.a);
  int flip = SDL_FLIP_NONE;
  if (object.scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (object.scale.y < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_FRect r = toSdl(rect);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &r, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// ---- texts ------------------------------------------------------------

TTF_Font* SceneRenderer::font(int pixels) {
  // A failed open is stored as null, so each size is tried once; the flag below limits the warning
  // to one for all sizes.
  if (auto known = fonts_.find(pixels); known != fonts_.end()) return known->second;
  TTF_Font* opened = fontFile_.empty() ? nullptr : TTF_OpenFont(fontFile_.c_str(), pixels);
  if (!opened && !fontMissingTold_) {
    fontMissingTold_ = true;
    if (warn_)
      warn_(fontFile_.empty() ? std::string("no font found (install fonts-dejavu-core or set \"font\" in the settings); texts are not drawn")
                              : "font " + fontFile_ + " cannot be opened (" + TTF_GetError() + "); texts are not drawn");
  }
  // Centres the lines of a wrapped text against each other; drawText() only centres the finished
  // block.
  if (opened) TTF_SetFontWrappedAlign(opened, TTF_WRAPPED_ALIGN_CENTER);
  return fonts_[pixels] = opened;
}

const SceneRenderer::CachedTexture* SceneRenderer::text(const void* key, const std::string& content, int pixels,
                                                         int wrap) {
  // An owner, such as an object's address, has one cached text at a time. Content, pixel size and
  // wrap width are all compared, so an address reused by another object cannot bring back the
  // wrong text.
  CachedText& cached = texts_[key];
  cached.image.usedInFrame = frame_;
  if (cached.image.texture && cached.text == content && cached.pixels == pixels && cached.wrap == wrap)
    return &cached.image;
  if (cached.image.texture) SDL_DestroyTexture(cached.image.texture);
  cached.image.texture = nullptr;
  cached.text = content;
  cached.pixels = pixels;
  cached.wrap = wrap;
  TTF_Font* face = font(pixels);
  // Null means there is nothing to draw. The entry stays without a texture, so the next call tries
  // again.
  if (!face || content.empty()) return nullptr;
  // White glyphs, tinted when drawn: a colour change needs no new texture.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(face, content.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, wrap)));
  if (!surface) return nullptr;
  cached.image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  cached.image.width = surface->w;
  cached.image.height = surface->h;
  SDL_FreeSurface(surface);
  if (!cached.image.texture) return nullptr;
  SDL_SetTextureBlendMode(cached.image.texture, SDL_BLENDMODE_BLEND);
  return &cached.image;
}

void SceneRenderer::drawText(const void* key, const std::string& content, const LabelPart& style,
                             const PixelRect& rect) {
  // Label sizes are in scene units: size 48 at a scale of 0.5 opens the font at 24 pixels.
  int pixels = std::max(1, static_cast<int>(std::lround(style.size * fit_.scale)));
  // Below one pixel of width this gives 0, which SDL_ttf takes as no limit: lines then break only
  // at newlines.
  int wrap = rect.w >= 1 ? static_cast<int>(rect.w) : 0;
  const CachedTexture* image = text(key, content, pixels, wrap);
  if (!image) return;
  SDL_SetTextureColorMod(image->texture, style.color.r, style.color.g, style.color.b);
  SDL_SetTextureAlphaMod(image->texture, style.color.a);
  // The text keeps its own size and is centred: 80 pixels in a rectangle at x 100, width 200,
  // start at 100 + 100 - 40 = 160.
  SDL_FRect r{rect.x + rect.w / 2 - image->width / 2.0f, rect.y + rect.h / 2 - image->height / 2.0f,
              static_cast<float>(image->width), static_cast<float>(image->height)};
  SDL_RenderCopyF(renderer_, image->texture, nullptr, &r);
}

void SceneRenderer::drawField(const SceneObject& field, const PixelRect& rect, bool focused, std::int64_t typedMicrosAgo,
                              const Scene& scene) {
  // A field with an image already had it drawn by draw(); the others get this plain box, whose
  // border turns blue with focus.
  if (!field.image) {
    fill(rect, Color{250, 250, 250, 235});
    SDL_SetRenderDrawColor(renderer_, focused ? 40 : 120, focused ? 120 : 120, focused ? 220 : 120, 255);
    SDL_FRect border = toSdl(rect);
    SDL_RenderDrawRectF(renderer_, &border);
  }
  static const LabelPart kPlain{"", Color{20, 20, 20, 255}, 48.0f};
  const LabelPart& style = field.label ? *field.label : kPlain;
  // With a mirror label, that label shows the text; the caret goes after it.
  const SceneObject* mirror = field.input->mirror.empty() ? nullptr : scene.find(field.input->mirror);
  // A mirror without a label cannot show text, so the field then draws its own.
  if (mirror && !mirror->label) mirror = nullptr;
  if (!mirror) drawText(&field, field.input->text, style, rect);
  // The caret blinks in half seconds: shown for the first 500000 microseconds, hidden for the
  // next, so it is visible right after typing.
  if (!focused || (typedMicrosAgo / 500000) % 2 == 1) return;
  const LabelPart& caretStyle = mirror ? *mirror->label : style;
  PixelRect around = mirror ? fit_.rect(*mirror) : rect;
  if (around.w <= 0) around = rect;
  int pixels = std::max(1, static_cast<int>(std::lround(caretStyle.size * fit_.scale)));
  int textWidth = 0;
  if (TTF_Font* face = font(pixels); face && !field.input->text.empty())
    TTF_SizeUTF8(face, field.input->text.c_str(), &textWidth, nullptr);
  // The text is centred, so it ends half its width past the middle: x 100, width 200 and text 80
  // give 100 + 100 + 40 + 2 = 242. The cap stops a longer text from pushing the caret beyond 302.
  float x = around.x + around.w / 2 + std::min<float>(static_cast<float>(textWidth), around.w) / 2 + 2;
  float height = pixels * 1.1f;
  Color colour = caretStyle.color;
  colour.a = 255;
  fill(PixelRect{x, around.y + around.h / 2 - height / 2, std::max(2.0f, fit_.scale * 4), height}, colour);
}

// ---- the frame --------------------------------------------------------

void SceneRenderer::draw(const Scene* scene, const SceneObject* focused, const SdlAds& ads, std::int64_t typedMicrosAgo) {
  // Must come before any drawing: the caches are stamped with this number, and forgetUnused()
  // compares against it.
  ++frame_;
  fit_ = fit(scene);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (scene) {
    // A placeholder shows only while its field is empty.
    std::set<std::string> silenced;
    // A separate pass is needed because a placeholder may come before its field in drawing order.
    for (const SceneObject* o : scene->ordered())
      if (o->input && !o->input->placeholder.empty() && !o->input->text.empty()) silenced.insert(o->input->placeholder);
    SDL_Rect clip{static_cast<int>(std::floor(fit_.left)), static_cast<int>(std::floor(fit_.top)),
                  static_cast<int>(std::ceil(fit_.sceneWidth * fit_.scale)),
                  static_cast<int>(std::ceil(fit_.sceneHeight * fit_.scale))};
    // Objects reaching past the scene's edge are cut off there, which keeps the margins around it
    // black.
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const SceneObject* o : scene->ordered()) {
      if (!o->visible() || silenced.count(o->name)) continue;
      PixelRect rect = fit_.rect(*o);
      if (o->image) drawImage(*o, rect);
      // For an input field the label serves only as a text style, so it must not be drawn a second
      // time.
      if (o->input) drawField(*o, rect, o == focused, typedMicrosAgo, *scene);
      else if (o->label) drawText(o, o->label->text, *o->label, rect);
    }
    // Lifted before the panel, whose backdrop covers the whole window including the margins.
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  drawPanel(ads);
  forgetUnused();
}

void SceneRenderer::drawPanel(const SdlAds& ads) {
  const SdlAds::Panel* panel = ads.panel();
  if (!panel) return;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  fill(PixelRect{0, 0, static_cast<float>(width), static_cast<float>(height)}, Color{18, 20, 30, 250});
  // Each line is centred across the scene. Scene y grows upwards, so the title at 0.55 stands
  // above the reward line at 0.45.
  auto line = [&](const void* key, const std::string& content, float y, float size, Color colour) {
    drawText(key, content, LabelPart{content, colour, size}, fit_.rect(Vec2{fit_.sceneWidth / 2, y}, Vec2{fit_.sceneWidth * 0.9f, size * 2}));
  };
  // The addresses of the marker constants serve as cache keys; they cannot equal the address of a
  // scene object.
  line(&kPanelTitle, "Advertisement", fit_.sceneHeight * 0.55f, 96, Color{255, 255, 255, 255});
  if (panel->rewarded) {
    int left = ads.rewardSecondsLeft();
    line(&kPanelLine, left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned",
         fit_.sceneHeight * 0.45f, 60, Color{255, 214, 90, 255});
  }
  if (ads.closeAvailable()) {
    PixelRect close = fit_.rect(Vec2{SdlAds::kCloseX, SdlAds::kCloseY}, Vec2{SdlAds::kCloseSize, SdlAds::kCloseSize});
    fill(close, Color{255, 255, 255, 50});
    drawText(&kPanelClose, "\xE2\x9C\x95", LabelPart{"", Color{255, 255, 255, 255}, 72}, close);
  }
}

// Texts go after one frame without use, since their keys are addresses of objects that may be
// gone. Pictures last longer: one last drawn in frame 100 survives frame 700 and is dropped in
// 701, where the difference of 601 exceeds the limit.
void SceneRenderer::forgetUnused() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.image.usedInFrame != frame_) {
      if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (frame_ - it->second.usedInFrame > kForgetAfterFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
}

// Returns an empty string on success and the error text otherwise. Call it after draw() and before
// presenting, because SDL does not promise to keep the frame's contents afterwards.
std::string SceneRenderer::savePng(const std::string& path) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return SDL_GetError();
  std::string error;
  // The file is written only if the pixels could be read; the surface is freed on both paths.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0)
    error = std::string("cannot read the frame: ") + SDL_GetError();
  else if (IMG_SavePNG(surface, path.c_str()) != 0)
    error = std::string("cannot write ") + path + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return error;
}

}  // namespace quiz::sdl
