#pragma once
// Deployment settings: store pages, the sponsor page, ad unit identifiers,
// game-services identifiers and the font. They live in one settings file so
// that a release changes no code.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiz {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Settings {
  std::map<std::string, std::string> addresses;  // store, second_store, tolvane_store, sponsor
  std::map<std::string, std::string> adUnits;    // menu, match1, match2, match3, rewarded
  std::vector<std::string> leaderboards;
  std::string achievement;
  std::string fontPath;  // empty: the system's DejaVu Sans

  std::string address(const std::string& key) const;
  std::string adUnit(const std::string& slot) const;

  // Throws SettingsError naming the file and the missing or broken entry.
  static Settings load(const std::string& path);
  static Settings parse(const std::string& json, const std::string& sourceName);
};

}  // namespace quiz
