/*
 * Answers questions about an object that depend on its ancestors, by walking the parent pointers
 * up to the root.
 */
#include "platform/scene/SceneObject.h"

namespace quiz {

bool SceneObject::visible() const {
  for (const SceneObject* object = this; object; object = object->parent)
    if (!object->shown) return false;
  return true;
}

Vec2 SceneObject::worldPosition() const {
  Vec2 world = position;
  for (const SceneObject* up = parent; up; up = up->parent) {
    world.x += up->position.x;
    world.y += up->position.y;
  }
  return world;
}

// Shifts the local position by the missing distance: with the parent at 100 and y at 20,
// setWorldY(150) adds 30.
void SceneObject::setWorldY(float y) { position.y += y - worldPosition().y; }

const std::string& SceneObject::text() const {
  static const std::string none;
  if (input) return input->text;
  if (label) return label->text;
  return none;
}

}  // namespace quiz
