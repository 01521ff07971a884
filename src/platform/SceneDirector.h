#pragma once
// Runs the scenes: starts the first one, steps the current one every frame
// and switches scenes at the end of the frame in which a load was asked for.
// Shared by the window and the headless runner.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/SceneController.h"
#include "platform/SceneLoader.h"

namespace quiz {

class SceneDirector : public SceneLoader {
 public:
  // Builds the controller (and its scene) for a scene index.
  using Factory = std::function<std::unique_ptr<SceneController>(int index)>;

  explicit SceneDirector(EventLog& log, MainThreadQueue& mainThread);
  ~SceneDirector() override;
  void setFactory(Factory factory) { factory_ = std::move(factory); }

  // Starts scene `index` now (the app's launch).
  void startNow(int index);
  // One frame, after the clock has moved and the input is in place: the
  // frame step, the routines, the platform's reports, then a pending load.
  void runFrame();

  SceneController* controller() { return controller_.get(); }

  void load(int sceneIndex) override { pending_ = sceneIndex; }
  void keepAlive(SceneObject& object) override;
  SceneObject* findByTag(const std::string& tag) override;
  int current() const override { return current_; }

 private:
  void switchTo(int index);

  EventLog& log_;
  MainThreadQueue& mainThread_;
  Factory factory_;
  std::unique_ptr<SceneController> controller_;
  int current_ = -1;
  std::optional<int> pending_;
  // Each kept subtree, its root first.
  std::vector<std::vector<std::unique_ptr<SceneObject>>> kept_;
};

}  // namespace quiz
