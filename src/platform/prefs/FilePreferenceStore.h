#pragma once
// The preference store kept in a JSON file on the device. Every write
// replaces the whole file through a synced temporary file and a rename, so a
// crash or a power cut leaves either the old or the new settings, never a torn
// file. A file that cannot be read is kept aside under a new name and the game
// starts with defaults; failures are reported to `warn` and never thrown.
//
// Not thread-safe: the game writes preferences from the main thread only.
// The game is assumed to be the only writer in the file's folder.
#include <functional>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace quiz {

class FilePreferenceStore : public PreferenceStore {
 public:
  using Warn = std::function<void(const std::string&)>;

  // Reads `path` if it exists; creates its folder on the first write.
  FilePreferenceStore(std::string path, Warn warn);

  const std::string& path() const { return path_; }

 protected:
  void persist() override;

 private:
  void removeStaleTemporaries() const;
  void load();
  void moveAside(const std::string& problem);
  void report(const std::string& line) const;

  std::string path_;
  Warn warn_;
};

}  // namespace quiz
