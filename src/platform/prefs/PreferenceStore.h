#pragma once
// The player's persistent preference store: integer, float and string values
// by key. A key never written reads as 0, 0.0 or "". A value read as another
// type than it was written with also reads as that default.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace quiz {

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  virtual ~PreferenceStore() = default;

  int getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;
  bool hasKey(const std::string& key) const { return values_.count(key) != 0; }

  // Every write takes effect at once; there is no explicit save.
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  const std::map<std::string, Value>& values() const { return values_; }

  // Told of every write as "KEY=VALUE" (the event log).
  void setObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

 protected:
  // Makes the current values durable; the in-memory store keeps nothing.
  virtual void persist() {}
  std::map<std::string, Value> values_;

 private:
  void write(const std::string& key, Value value);
  std::function<void(const std::string&)> observer_;
};

// Formats a value the way the event log and quiz-sim show it.
std::string formatPreference(const PreferenceStore::Value& value);

}  // namespace quiz
