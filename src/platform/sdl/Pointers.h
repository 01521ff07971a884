#pragma once
// Mouse and finger contacts turned into the game's touches, one per contact
// and frame, and into taps: a press and a release on the same object.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace quiz::sdl {

class Pointers {
 public:
  // `target` is the object a tap here would reach ("" for none).
  void down(std::int64_t id, Vec2 at, const std::string& target);
  void move(std::int64_t id, Vec2 at);
  // The tapped object when the contact ends on the one it began on.
  std::optional<std::string> up(std::int64_t id, Vec2 at, const std::string& target);
  // Every contact ends now without a tap (the window lost them).
  void cancelAll();

  // This frame's touches. A contact that began and ended between two frames
  // reports Began now and Ended in the next frame, so the game sees both.
  std::vector<Touch> frame();
  bool any() const { return !contacts_.empty(); }

 private:
  struct Contact {
    std::int64_t id = 0;
    Vec2 at;
    std::string target;
    bool began = true;
    bool moved = false;
    bool ended = false;
    bool canceled = false;
    bool gone = false;  // its last phase has been reported
  };
  Contact* find(std::int64_t id);
  std::vector<Contact> contacts_;
};

}  // namespace quiz::sdl
