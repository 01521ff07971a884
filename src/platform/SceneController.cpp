/*
 * Turns a tap or a script's request into a handler call by name: press checks the object and its
 * button, then goes through call, which looks the name up in the map filled by handle.
 */
#include "platform/SceneController.h"

namespace quiz {

bool SceneController::press(const std::string& name) {
  SceneObject* object = scene_->find(name);
  // Evaluated left to right, so a missing object or one without a button is not dereferenced.
  if (!object || !object->button || !object->button->enabled || !object->visible()) {
    services_.log.write("ignored press " + name);
    return false;
  }
  if (!call(object->button->handler, object->button->argument)) {
    services_.log.write("ignored press " + name + " (no handler " + object->button->handler + ")");
    return false;
  }
  return true;
}

bool SceneController::call(const std::string& handler, std::optional<int> argument) {
  auto found = handlers_.find(handler);
  if (found == handlers_.end()) return false;
  found->second(argument);
  return true;
}

}  // namespace quiz
