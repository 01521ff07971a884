#pragma once
// Where the portrait reference screen of a scene lands in the window: scaled
// to fit, centred, letterboxed. Scene units have y up from the bottom-left;
// window pixels have y down from the top-left.
#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace quiz::sdl {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size, in pixels
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct ScreenFit {
  float scale = 1.0f;  // pixels per scene unit
  float left = 0.0f, top = 0.0f;
  float sceneWidth = 1080.0f, sceneHeight = 1920.0f;

  static ScreenFit fit(int pixelWidth, int pixelHeight, float sceneWidth, float sceneHeight) {
    ScreenFit f;
    f.sceneWidth = sceneWidth > 0 ? sceneWidth : 1080.0f;
    f.sceneHeight = sceneHeight > 0 ? sceneHeight : 1920.0f;
    f.scale = std::max(0.0001f, std::min(pixelWidth / f.sceneWidth, pixelHeight / f.sceneHeight));
    f.left = (pixelWidth - f.sceneWidth * f.scale) / 2.0f;
    f.top = (pixelHeight - f.sceneHeight * f.scale) / 2.0f;
    return f;
  }

  float pixelX(float sceneX) const { return left + sceneX * scale; }
  float pixelY(float sceneY) const { return top + (sceneHeight - sceneY) * scale; }
  Vec2 toScene(float px, float py) const { return Vec2{(px - left) / scale, sceneHeight - (py - top) / scale}; }

  // A rectangle of the given size centred on a scene point.
  PixelRect rect(Vec2 centre, Vec2 size) const {
    PixelRect r;
    r.w = size.x * scale;
    r.h = size.y * scale;
    r.x = pixelX(centre.x) - r.w / 2.0f;
    r.y = pixelY(centre.y) - r.h / 2.0f;
    return r;
  }
  // The object's own rectangle: its size times its scale, centred on it.
  PixelRect rect(const SceneObject& object) const {
    Vec2 size{object.size.x * object.scale.x, object.size.y * object.scale.y};
    if (size.x < 0) size.x = -size.x;  // a mirrored object covers the same area
    if (size.y < 0) size.y = -size.y;
    return rect(object.worldPosition(), size);
  }
  PixelRect screen() const { return PixelRect{left, top, sceneWidth * scale, sceneHeight * scale}; }
};

}  // namespace quiz::sdl
