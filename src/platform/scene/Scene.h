#pragma once
// The objects of one scene, loaded from its layout file. Objects are found by
// name (or by an alias naming one of their parts); a name the controller
// needs but the layout lacks is a load error naming the file and the object.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace quiz {

class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Reads a layout file; throws LayoutError naming the file and the object.
  static std::unique_ptr<Scene> load(const std::string& layoutPath);
  static std::unique_ptr<Scene> parse(const std::string& json, const std::string& sourceName);

  const std::string& source() const { return source_; }
  float screenWidth() const { return screen_.x; }
  float screenHeight() const { return screen_.y; }

  SceneObject* find(const std::string& name) const;
  // find() or a LayoutError naming the layout file and the object.
  SceneObject& require(const std::string& name) const;
  // The first object with that tag, in layout order.
  SceneObject* findByTag(const std::string& tag) const;
  // Objects in drawing order: parents before children, siblings in file order.
  const std::vector<SceneObject*>& ordered() const { return ordered_; }

  // Takes an object (and its children) out of the scene; used to keep an
  // object alive across a scene load.
  std::vector<std::unique_ptr<SceneObject>> detach(SceneObject& object);

 private:
  void add(std::unique_ptr<SceneObject> object);
  friend class LayoutReader;

  std::string source_;
  Vec2 screen_{1080.0f, 1920.0f};
  std::vector<std::unique_ptr<SceneObject>> owned_;
  std::vector<SceneObject*> ordered_;
  std::map<std::string, SceneObject*> byName_;
  std::map<std::string, std::string> aliases_;
};

}  // namespace quiz
