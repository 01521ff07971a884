/*
 * Builds a scene from layout JSON and answers lookups by name, alias and tag. load() passes the
 * file's text to parse(), which runs a LayoutReader over an empty Scene; the reader walks the
 * object tree depth first and registers objects through Scene::add(). Aliases are read last
 * because their targets must already exist. A broken layout rule is thrown as a LayoutError, which
 * discards the half-built scene. The name map and the drawing list hold plain pointers to the
 * owned objects, so add() and detach() must keep all three in step.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

namespace quiz {

using nlohmann::json;

// Turns the JSON of a layout file into objects; every complaint names the
// file and the object it is about.
class LayoutReader {
 public:
  LayoutReader(Scene& scene, std::string source) : scene_(scene), source_(std::move(source)) {}

  void read(const std::string& text) {
    json root;
    // The parser's exception is turned into a LayoutError, so a caller has one type to catch and
    // still sees the parser's message.
    try {
      root = json::parse(text);
    } catch (const json::parse_error& error) {
      fail("is not valid JSON (" + std::string(error.what()) + ")");
    }
    if (!root.is_object()) fail("must hold a JSON object");
    // Without a "screen" entry the scene keeps its default of 1080 x 1920.
    if (root.contains("screen")) scene_.screen_ = vec2(root["screen"], "the layout", "screen");
    if (!root.contains("objects") || !root["objects"].is_array())
      fail("needs an \"objects\" array");
    for (const json& node : root["objects"]) readObject(node, nullptr);
    if (root.contains("aliases")) readAliases(root["aliases"]);
  }

 private:
  // [[noreturn]] here and on failAt() lets get() end its catch block without returning a value.
  [[noreturn]] void fail(const std::string& what) const {
    throw LayoutError("layout " + source_ + " " + what);
  }
  [[noreturn]] void failAt(const std::string& object, const std::string& what) const {
    fail("object \"" + object + "\": " + what);
  }

  Vec2 vec2(const json& value, const std::string& object, const std::string& key) const {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
      failAt(object, "\"" + key + "\" must be two numbers");
    return Vec2{value[0].get<float>(), value[1].get<float>()};
  }

  Color color(const json& value, const std::string& object) const {
    if (!value.is_array() || value.size() != 4)
      failAt(object, "\"color\" must be four integers 0..255");
    Color c;
    // The position in the array picks the channel: [0, 189, 17, 255] gives r 0, g 189, b 17, a
    // 255.
    std::uint8_t* parts[] = {&c.r, &c.g, &c.b, &c.a};
    for (int i = 0; i < 4; ++i) {
      // The type test comes first, so a string or 1.0 is refused before get<int>() runs; -1 and
      // 256 then fail the range test.
      if (!value[i].is_number_integer() || value[i].get<int>() < 0 || value[i].get<int>() > 255)
        failAt(object, "\"color\" must be four integers 0..255");
      *parts[i] = static_cast<std::uint8_t>(value[i].get<int>());
    }
    return c;
  }

  // Only a missing key yields the fallback. A key that is present with the wrong type, or with an
  // explicit null, is an error, so a mistake in the layout does not quietly turn into the default.
  template <typename T>
  T get(const json& node, const std::string& key, const std::string& object, T fallback) const {
    if (!node.contains(key)) return fallback;
    try {
      return node.at(key).get<T>();
    } catch (const json::exception&) {
      failAt(object, "\"" + key + "\" has the wrong type");
    }
  }

  // Fills one object, registers it, then recurses into its children. Registering before descending
  // is what puts parents ahead of children in drawing order: A with children B and C, where B
  // holds D, is stored as A, B, D, C.
  void readObject(const json& node, SceneObject* parent) {
    // Until the object's own name has been checked, a complaint can only point to the parent.
    const std::string where = parent ? "an object inside \"" + parent->name + "\"" : "a top-level object";
    if (!node.is_object()) fail(where + " is not a JSON object");
    if (!node.contains("name") || !node["name"].is_string() || node["name"].get<std::string>().empty())
      fail(where + " has no name");
    auto object = std::make_unique<SceneObject>();
    SceneObject& o = *object;
    o.name = node["name"].get<std::string>();
    // Names are unique across the whole scene, not just among siblings: byName_ has one slot per
    // name, and add() would overwrite the earlier object's entry.
    if (scene_.byName_.count(o.name)) failAt(o.name, "the name is used twice");
    o.shown = get<bool>(node, "shown", o.name, true);
    o.tag = get<std::string>(node, "tag", o.name, "");
    if (node.contains("position")) o.position = vec2(node["position"], o.name, "position");
    if (node.contains("size")) o.size = vec2(node["size"], o.name, "size");
    if (node.contains("scale")) o.scale = vec2(node["scale"], o.name, "scale");
    if (node.contains("pivot")) o.pivot = vec2(node["pivot"], o.name, "pivot");
    if (node.contains("image")) {
      const json& part = node["image"];
      ImagePart image;
      image.sprite = get<std::string>(part, "sprite", o.name, "");
      if (part.contains("color")) image.color = color(part["color"], o.name);
      o.image = image;
    }
    if (node.contains("label")) {
      const json& part = node["label"];
      LabelPart label;
      label.text = get<std::string>(part, "text", o.name, "");
      label.size = get<float>(part, "size", o.name, 48.0f);
      if (part.contains("color")) label.color = color(part["color"], o.name);
      o.label = label;
    }
    if (node.contains("button")) {
      const json& part = node["button"];
      ButtonPart button;
      button.handler = get<std::string>(part, "handler", o.name, "");
      // A missing handler and an empty one both arrive here as an empty string and are the same
      // error.
      if (button.handler.empty()) failAt(o.name, "a button needs a \"handler\"");
      button.enabled = get<bool>(part, "enabled", o.name, true);
      // Stays unset when the key is absent, so a button without an argument differs from one with
      // argument 0.
      if (part.contains("argument")) button.argument = get<int>(part, "argument", o.name, 0);
      o.button = button;
    }
    if (node.contains("input")) {
      const json& part = node["input"];
      InputPart input;
      // These names are stored without a lookup, since the objects they name may come later in the
      // file.
      input.placeholder = get<std::string>(part, "placeholder", o.name, "");
      input.mirror = get<std::string>(part, "mirror", o.name, "");
      input.submit = get<std::string>(part, "submit", o.name, "");
      input.maxLength = get<std::size_t>(part, "maxLength", o.name, 60);
      input.text = get<std::string>(part, "text", o.name, "");
      o.input = input;
    }
    // Parent and child hold plain pointers to each other, while ownership goes to the scene in
    // add(). After that call `object` is empty, and only the reference `o` may be used.
    o.parent = parent;
    if (parent) parent->children.push_back(&o);
    scene_.add(std::move(object));
    if (node.contains("children")) {
      if (!node["children"].is_array()) failAt(o.name, "\"children\" must be an array");
      for (const json& child : node["children"]) readObject(child, &o);
    }
  }

  void readAliases(const json& aliases) {
    if (!aliases.is_object()) fail("\"aliases\" must map names to object names");
    for (auto& [alias, target] : aliases.items()) {
      if (!target.is_string()) fail("alias \"" + alias + "\" must name an object");
      // find() tries object names first, so an alias equal to one could never be reached.
      if (scene_.byName_.count(alias)) fail("alias \"" + alias + "\" is also the name of an object");
      // The target must be an object's own name; an alias that points to another alias is refused
      // here.
      if (!scene_.byName_.count(target.get<std::string>()))
        fail("alias \"" + alias + "\" names no object \"" + target.get<std::string>() + "\"");
      scene_.aliases_[alias] = target.get<std::string>();
    }
  }

  Scene& scene_;
  std::string source_;
};

std::unique_ptr<Scene> Scene::load(const std::string& layoutPath) {
  std::ifstream file(layoutPath, std::ios::binary);
  if (!file) throw LayoutError("layout " + layoutPath + " cannot be opened");
  std::stringstream text;
  text << file.rdbuf();
  return parse(text.str(), layoutPath);
}

// Opens nothing: sourceName only labels error messages and the result of source().
std::unique_ptr<Scene> Scene::parse(const std::string& text, const std::string& sourceName) {
  auto scene = std::make_unique<Scene>();
  scene->source_ = sourceName;
  LayoutReader(*scene, sourceName).read(text);
  return scene;
}

// Both plain pointers are taken before the move empties `object`. They stay valid when owned_
// grows, because that moves the unique_ptrs and not the objects.
void Scene::add(std::unique_ptr<SceneObject> object) {
  byName_[object->name] = object.get();
  ordered_.push_back(object.get());
  owned_.push_back(std::move(object));
}

SceneObject* Scene::find(const std::string& name) const {
  auto found = byName_.find(name);
  if (found != byName_.end()) return found->second;
  auto alias = aliases_.find(name);
  // One extra step is enough, as a target is an object name. If that object has been detached, the
  // second lookup ends in null.
  if (alias != aliases_.end()) return find(alias->second);
  return nullptr;
}

SceneObject& Scene::require(const std::string& name) const {
  if (SceneObject* object = find(name)) return *object;
  throw LayoutError("layout " + source_ + " has no object \"" + name + "\"");
}

SceneObject* Scene::findByTag(const std::string& tag) const {
  for (SceneObject* object : ordered_)
    if (object->tag == tag) return object;
  return nullptr;
}

// Hands the object and everything below it to the caller, the object itself first. Links inside
// the subtree stay intact, so the whole returned vector must be kept alive together; dropping it
// destroys the objects.
std::vector<std::unique_ptr<SceneObject>> Scene::detach(SceneObject& object) {
  std::vector<SceneObject*> subtree;
  std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
    subtree.push_back(o);
    for (SceneObject* child : o->children) collect(child);
  };
  collect(&object);
  // The link is cut on both sides, so neither the old parent nor the detached object points across
  // the split.
  if (object.parent) {
    auto& siblings = object.parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object.parent = nullptr;
  }
  std::vector<std::unique_ptr<SceneObject>> taken;
  for (SceneObject* o : subtree) {
    byName_.erase(o->name);
    ordered_.erase(std::remove(ordered_.begin(), ordered_.end(), o), ordered_.end());
    for (auto it = owned_.begin(); it != owned_.end(); ++it)
      if (it->get() == o) {
        // The move comes before the erase, which would otherwise destroy the object. The erase
        // invalidates the iterator, so the loop must stop here.
        taken.push_back(std::move(*it));
        owned_.erase(it);
        break;
      }
  }
  return taken;
}

}  // namespace quiz
