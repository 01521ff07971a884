/*
 * Collects press, move and release events between frames and turns them into one touch per contact
 * when frame() is called. An ended contact stays in the list until frame() has reported its last
 * phase.
 */
#include "platform/sdl/Pointers.h"

#include <algorithm>

namespace quiz::sdl {

Pointers::Contact* Pointers::find(std::int64_t id) {
  for (Contact& c : contacts_)
    if (c.id == id && !c.ended) return &c;
  return nullptr;
}

void Pointers::down(std::int64_t id, Vec2 at, const std::string& target) {
  // A second press without a release (a lost event) ends the first contact.
  if (Contact* old = find(id)) old->ended = true;
  Contact c;
  c.id = id;
  c.at = at;
  c.target = target;
  contacts_.push_back(c);
}

void Pointers::move(std::int64_t id, Vec2 at) {
  Contact* c = find(id);
  if (!c || c->at == at) return;
  c->at = at;
  c->moved = true;
}

std::optional<std::string> Pointers::up(std::int64_t id, Vec2 at, const std::string& target) {
  Contact* c = find(id);
  if (!c) return std::nullopt;
  c->at = at;
  c->ended = true;
  // A press that began on nothing never becomes a tap, even if it is also released on nothing.
  if (c->target.empty() || c->target != target) return std::nullopt;
  return c->target;
}

void Pointers::cancelAll() {
  // Contacts that were already released keep their Ended phase. A release arriving later finds no
  // open contact and gives no tap.
  for (Contact& c : contacts_)
    if (!c.ended) c.ended = c.canceled = true;
}

std::vector<Touch> Pointers::frame() {
  std::vector<Touch> touches;
  for (Contact& c : contacts_) {
    // Began wins over Ended, which waits for the next call.
    if (c.began) {
      touches.push_back(Touch{TouchPhase::Began, c.at});
      c.began = false;
      c.moved = false;
      continue;
    }
    if (c.ended) {
      touches.push_back(Touch{c.canceled ? TouchPhase::Canceled : TouchPhase::Ended, c.at});
      c.gone = true;
      continue;
    }
    touches.push_back(Touch{c.moved ? TouchPhase::Moved : TouchPhase::Stationary, c.at});
    c.moved = false;
  }
  std::erase_if(contacts_, [](const Contact& c) { return c.gone; });
  return touches;
}

}  // namespace quiz::sdl
