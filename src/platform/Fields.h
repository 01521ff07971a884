#pragma once
// A controller's named fields, so that test scripts can read and set them
// by the names the game uses (`punktyA`, `numerRundy`, `Wykonawcy`).
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace quiz {

using FieldRef = std::variant<int*, float*, bool*, std::string*, SceneObject**,
                              std::vector<SceneObject*>*, std::map<int, std::string>*,
                              std::map<int, int>*, std::deque<std::string>*>;

class Fields {
 public:
  void add(const std::string& name, FieldRef ref) { fields_[name] = ref; }
  const FieldRef* find(const std::string& name) const {
    auto found = fields_.find(name);
    return found == fields_.end() ? nullptr : &found->second;
  }
  const std::map<std::string, FieldRef>& all() const { return fields_; }

 private:
  std::map<std::string, FieldRef> fields_;
};

}  // namespace quiz
