#pragma once
// Typing into the scene's input fields: which field has the focus, what a
// keystroke does to its text, and the mirror label that follows it.
#include <string>

#include "platform/scene/Scene.h"

namespace quiz::sdl {

class TextEntry {
 public:
  void focus(const Scene& scene, const SceneObject& field);
  void drop() { scene_ = nullptr, name_.clear(); }
  // The focused field, if it is still on the given scene and visible.
  SceneObject* focused(const Scene* scene) const;

  // Appends UTF-8 text, cut to the field's maxLength in characters.
  // Returns whether the text changed.
  bool type(const Scene& scene, const std::string& utf8);
  // Removes the last whole character.
  bool backspace(const Scene& scene);
  // The name of the button Enter presses, or "".
  std::string submit(const Scene& scene) const;

  // Puts `text` into the field and its mirror label.
  static void setText(const Scene& scene, SceneObject& field, std::string text);

 private:
  const Scene* scene_ = nullptr;
  std::string name_;
};

}  // namespace quiz::sdl
