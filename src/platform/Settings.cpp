/*
 * Reads the deployment settings from JSON and answers lookups by key. The file's whole text goes
 * from load to parse, which checks section by section and throws at the first bad entry, so a
 * returned Settings has its required entries present as texts, though a text may be empty.
 */
#include "platform/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace quiz {

namespace {
// Each key listed here is compulsory in the settings file; other keys in the same section are
// ignored, since parse copies just these.
const char* const kAddressKeys[] = {"store", "second_store", "tolvane_store", "sponsor"};
const char* const kAdSlots[] = {"menu", "match1", "match2", "match3", "rewarded"};
}  // namespace

// An unknown key gives an empty text, which a caller cannot tell from an entry that is present but
// empty.
std::string Settings::address(const std::string& key) const {
  auto found = addresses.find(key);
  return found == addresses.end() ? std::string() : found->second;
}

std::string Settings::adUnit(const std::string& slot) const {
  auto found = adUnits.find(slot);
  return found == adUnits.end() ? std::string() : found->second;
}

Settings Settings::load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SettingsError("settings file " + path + " cannot be opened");
  std::stringstream text;
  text << file.rdbuf();
  return parse(text.str(), path);
}

Settings Settings::parse(const std::string& text, const std::string& source) {
  // Builds the error without throwing it, so each use needs its own throw.
  auto fail = [&](const std::string& what) -> SettingsError {
    return SettingsError("settings file " + source + ": " + what);
  };
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // Converted so that callers handle one exception type for bad syntax and bad entries alike.
    throw fail(std::string("not valid JSON (") + error.what() + ")");
  }
  // The key array is taken by reference because by value it would decay to a pointer, which the
  // range loop cannot walk. A root that is not an object, such as [], fails here too, as contains
  // is then false.
  auto requireStrings = [&](const char* section, auto& keys, std::map<std::string, std::string>& into) {
    if (!root.contains(section) || !root[section].is_object())
      throw fail(std::string("needs an object \"") + section + "\"");
    for (const char* key : keys) {
      const auto& node = root[section];
      if (!node.contains(key) || !node[key].is_string())
        throw fail(std::string("\"") + section + "." + key + "\" must be a text");
      into[key] = node[key].get<std::string>();
    }
  };
  Settings settings;
  requireStrings("addresses", kAddressKeys, settings.addresses);
  requireStrings("adUnits", kAdSlots, settings.adUnits);
  if (!root.contains("gameServices") || !root["gameServices"].is_object())
    throw fail("needs an object \"gameServices\"");
  const auto& services = root["gameServices"];
  // Exactly three are accepted: a list of two or four is refused.
  if (!services.contains("leaderboards") || !services["leaderboards"].is_array() ||
      services["leaderboards"].size() != 3)
    throw fail("\"gameServices.leaderboards\" must list three identifiers");
  for (const auto& id : services["leaderboards"]) {
    if (!id.is_string()) throw fail("\"gameServices.leaderboards\" must hold texts");
    settings.leaderboards.push_back(id.get<std::string>());
  }
  if (!services.contains("achievement") || !services["achievement"].is_string())
    throw fail("\"gameServices.achievement\" must be a text");
  settings.achievement = services["achievement"].get<std::string>();
  // Optional: without it fontPath stays empty, but a font entry of another type, null included, is
  // an error.
  if (root.contains("font")) {
    if (!root["font"].is_string()) throw fail("\"font\" must be a file path");
    settings.fontPath = root["font"].get<std::string>();
  }
  return settings;
}

}  // namespace quiz
