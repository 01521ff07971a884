#pragma once
#include <string>

namespace quiz {

class SceneObject;

inline constexpr int kMenuScene = 0;
inline constexpr int kMatchScene = 1;

class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  // The load happens at the end of the current frame.
  virtual void load(int sceneIndex) = 0;
  // The object (with its children and component) survives scene loads. One
  // kept object per tag: keeping a newer one drops the older.
  virtual void keepAlive(SceneObject& object) = 0;
  // Looks in the current scene first, then among the kept objects.
  virtual SceneObject* findByTag(const std::string& tag) = 0;
  virtual int current() const = 0;
};

}  // namespace quiz
