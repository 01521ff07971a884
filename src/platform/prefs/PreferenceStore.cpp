/*
 * Typed reads and writes over one map of variants. The getters share a lookup that falls back to a
 * default; the setters share write(), which updates the map, persists it and then tells the
 * observer.
 */
#include "platform/prefs/PreferenceStore.h"

#include <cstdio>

namespace quiz {

namespace {
template <typename T>
T read(const std::map<std::string, PreferenceStore::Value>& values, const std::string& key, T fallback) {
  auto found = values.find(key);
  if (found == values.end()) return fallback;
  // No conversion takes place: an int 3 read as a float gives 0.0, not 3.0.
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  return fallback;
}
}  // namespace

int PreferenceStore::getInt(const std::string& key) const { return read<int>(values_, key, 0); }
float PreferenceStore::getFloat(const std::string& key) const { return read<float>(values_, key, 0.0f); }
std::string PreferenceStore::getString(const std::string& key) const {
  return read<std::string>(values_, key, std::string());
}

void PreferenceStore::setInt(const std::string& key, int value) { write(key, value); }
void PreferenceStore::setFloat(const std::string& key, float value) { write(key, value); }
void PreferenceStore::setString(const std::string& key, const std::string& value) { write(key, value); }

void PreferenceStore::write(const std::string& key, Value value) {
  values_[key] = std::move(value);
  persist();
  // Formats the map's entry because value was moved from, and because persist() may have replaced
  // the text, as the file store does for invalid UTF-8.
  if (observer_) observer_(key + "=" + formatPreference(values_[key]));
}

std::string formatPreference(const PreferenceStore::Value& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(*f));
    return text;
  }
  return std::get<std::string>(value);
}

}  // namespace quiz
