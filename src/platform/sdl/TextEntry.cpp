/*
 * Edits the text of the focused input field. Focus is kept as a scene address and an object name,
 * and typing, Backspace and Enter look the field up afresh through focused(). A field that has
 * been hidden or left behind with its scene therefore takes no more keys.
 */
#include "platform/sdl/TextEntry.h"

#include "platform/sdl/Utf8.h"

namespace quiz::sdl {

void TextEntry::focus(const Scene& scene, const SceneObject& field) {
  scene_ = &scene;
  name_ = field.name;
}

SceneObject* TextEntry::focused(const Scene* scene) const {
  // The stored scene is only compared, not read, until it matches the caller's live one.
  if (!scene || scene != scene_) return nullptr;
  SceneObject* field = scene->find(name_);
  if (!field || !field->input || !field->visible()) return nullptr;
  return field;
}

void TextEntry::setText(const Scene& scene, SceneObject& field, std::string text) {
  if (!field.input) return;
  field.input->text = std::move(text);
  if (field.input->mirror.empty()) return;
  if (SceneObject* mirror = scene.find(field.input->mirror); mirror && mirror->label)
    mirror->label->text = field.input->text;
}

bool TextEntry::type(const Scene& scene, const std::string& utf8) {
  SceneObject* field = focused(&scene);
  if (!field || utf8.empty()) return false;
  std::size_t have = utf8Length(field->input->text);
  // The lengths are unsigned, so a full field must leave before the subtraction below. With
  // maxLength 10 and 8 characters present, typing "abcd" adds "ab".
  if (have >= field->input->maxLength) return false;
  std::string added = firstCharacters(utf8, field->input->maxLength - have);
  if (added.empty()) return false;
  setText(scene, *field, field->input->text + added);
  return true;
}

bool TextEntry::backspace(const Scene& scene) {
  SceneObject* field = focused(&scene);
  if (!field) return false;
  std::string text = field->input->text;
  if (!popLastCharacter(text)) return false;
  setText(scene, *field, text);
  return true;
}

std::string TextEntry::submit(const Scene& scene) const {
  SceneObject* field = focused(&scene);
  return field ? field->input->submit : std::string();
}

}  // namespace quiz::sdl
