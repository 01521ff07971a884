#pragma once
// The controller of one scene: owns the scene's objects, its timed routines,
// its button handlers and its named fields. One instance per visit.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Fields.h"
#include "platform/Services.h"
#include "platform/routines/Routines.h"
#include "platform/scene/Scene.h"

namespace quiz {

using Handler = std::function<void(std::optional<int> argument)>;

class SceneController {
 public:
  SceneController(Services& services, std::unique_ptr<Scene> scene)
      : services_(services), scene_(std::move(scene)), routines_(services.clock, &services.log) {}
  virtual ~SceneController() = default;
  SceneController(const SceneController&) = delete;
  SceneController& operator=(const SceneController&) = delete;

  virtual void start() = 0;
  virtual void frame() {}

  Scene& scene() { return *scene_; }
  Routines& routines() { return routines_; }
  const Fields& fields() const { return fields_; }
  const std::map<std::string, Handler>& handlers() const { return handlers_; }

  // A tap on a button: runs its handler only when the object is visible and
  // the button enabled; otherwise logs "ignored press NAME". Returns whether
  // it ran.
  bool press(const std::string& name);
  // Calls a public handler by name; false when there is none.
  bool call(const std::string& handler, std::optional<int> argument);

 protected:
  void handle(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
  void handle(const std::string& name, std::function<void()> handler) {
    handlers_[name] = [handler](std::optional<int>) { handler(); };
  }

  Services& services_;
  std::unique_ptr<Scene> scene_;  // declared before routines_: routines end first
  Routines routines_;
  Fields fields_;

 private:
  std::map<std::string, Handler> handlers_;
};

}  // namespace quiz
