#pragma once
// One on-screen object of a scene: a node in the scene tree with optional
// parts (image, label, button, input field). Controllers only show, hide,
// enable, move, re-skin and rewrite objects; the layout file creates them.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kRed{255, 0, 0, 255};
inline constexpr Color kGreen{0, 189, 17, 255};  // a won question, a right title

struct Vec2 {
  float x = 0.0f, y = 0.0f;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct ImagePart {
  std::string sprite;  // empty: a plain colour rectangle
  Color color;
};

struct LabelPart {
  std::string text;
  Color color;
  float size = 48.0f;
};

struct ButtonPart {
  bool enabled = true;
  std::string handler;
  std::optional<int> argument;
};

struct InputPart {
  std::string text;
  std::string placeholder;  // name of the label shown while the field is empty
  std::string mirror;       // name of a label that shows the typed text
  std::string submit;       // name of the button that Enter presses
  std::size_t maxLength = 60;
};

class SceneObject {
 public:
  std::string name;
  std::string tag;
  bool shown = true;
  Vec2 position;  // centre, relative to the parent's centre
  Vec2 size;
  Vec2 scale{1.0f, 1.0f};  // scales this object's own rectangle only
  Vec2 pivot{0.5f, 0.5f};  // the point of the rectangle that sits at position

  std::optional<ImagePart> image;
  std::optional<LabelPart> label;
  std::optional<ButtonPart> button;
  std::optional<InputPart> input;

  // Game data attached to the object (the player-count carrier).
  std::any component;

  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;

  // Shown itself and through every parent.
  bool visible() const;
  // Position in screen units (y up), adding up the parents' positions.
  Vec2 worldPosition() const;
  void setWorldY(float y);
  // The text of the label or, for an input field, what has been typed.
  const std::string& text() const;
};

}  // namespace quiz
