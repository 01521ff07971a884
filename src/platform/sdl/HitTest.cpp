/*
 * Finds what a tap reaches by walking the drawing order backwards, so the topmost object is tested
 * first.
 */
#include "platform/sdl/HitTest.h"

#include <cmath>

namespace quiz::sdl {

// Edges count as inside, and a negative scale covers the same area as a positive one. An object of
// zero width or height covers nothing.
bool covers(const SceneObject& object, Vec2 point) {
  Vec2 centre = object.worldPosition();
  float halfWidth = std::fabs(object.size.x * object.scale.x) / 2.0f;
  float halfHeight = std::fabs(object.size.y * object.scale.y) / 2.0f;
  return std::fabs(point.x - centre.x) <= halfWidth && std::fabs(point.y - centre.y) <= halfHeight &&
         halfWidth > 0 && halfHeight > 0;
}

namespace {
SceneObject* interactiveOwner(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->parent)
    if (o->button || o->input) return o;
  return nullptr;
}
}  // namespace

SceneObject* tapTarget(const Scene& scene, Vec2 point) {
  const auto& ordered = scene.ordered();
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    SceneObject* object = *it;
    bool blocks = object->button || object->input || (object->image && object->image->color.a > 0);
    if (!blocks || !object->visible() || !covers(*object, point)) continue;
    SceneObject* owner = interactiveOwner(object);
    if (!owner) return nullptr;
    // A disabled button stops the tap instead of passing it to objects below; one that is also an
    // input field can still be reached.
    if (owner->button && !owner->button->enabled && !owner->input) return nullptr;
    return owner;
  }
  return nullptr;
}

}  // namespace quiz::sdl
