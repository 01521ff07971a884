#include "platform/prefs/FilePreferenceStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace quiz {

namespace {

using nlohmann::json;
using Values = std::map<std::string, PreferenceStore::Value>;

constexpr int kFormatVersion = 1;

std::string errorText(int error) { return std::strerror(error); }

std::string folderOf(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

void closeQuietly(int fd) {
  // Retrying close after EINTR may close an fd reused by someone else.
  ::close(fd);
}

// ---- floats -----------------------------------------------------------------

// JSON numbers are read back as double and then narrowed. The shortest text of
// the float keeps the file readable ("0.37"); it is used only when that path
// gives back the very same bits, otherwise the float's exact double is written.
json encodeFloat(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char text[32];
  auto [end, status] = std::to_chars(text, text + sizeof text, value);
  if (status == std::errc()) {
    json shortest = json::parse(text, end, nullptr, false);
    if (shortest.is_number() &&
        std::bit_cast<std::uint32_t>(static_cast<float>(shortest.get<double>())) ==
            std::bit_cast<std::uint32_t>(value)) {
      return shortest.get<double>();
    }
  }
  return static_cast<double>(value);
}

bool decodeFloat(const json& stored, float& value) {
  if (stored.is_number()) {
    // IEEE narrowing: values beyond the float range become infinite.
    value = static_cast<float>(stored.get<double>());
    return !std::isinf(value);
  }
  if (!stored.is_string()) return false;
  const std::string& text = stored.get_ref<const std::string&>();
  if (text == "nan") value = std::numeric_limits<float>::quiet_NaN();
  else if (text == "inf") value = std::numeric_limits<float>::infinity();
  else if (text == "-inf") value = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}

bool decodeInt(const json& stored, int& value) {
  if (stored.is_number_unsigned()) {
    auto number = stored.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    value = static_cast<int>(number);
    return true;
  }
  if (stored.is_number_integer()) {
    auto number = stored.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(number);
    return true;
  }
  return false;
}

// ---- the file's contents ----------------------------------------------------

std::string describeParseError(const json::parse_error& error) {
  std::string text = error.what();
  const std::string marker = "parse error at ";
  auto at = text.find(marker);
  return at == std::string::npos ? text : text.substr(at + marker.size());
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Fills `values` from the file's text, or says what is wrong with it.
bool decode(const std::string& text, Values& values, std::string& problem) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& error) {
    problem = describeParseError(error);
    return false;
  }
  if (!document.is_object()) {
    problem = "the top level is not a JSON object";
    return false;
  }
  auto version = document.find("version");
  if (version == document.end()) {
    problem = "\"version\" is missing";
    return false;
  }
  if (!version->is_number_integer() || *version != kFormatVersion) {
    problem = "unsupported version " + version->dump();
    return false;
  }

  auto section = [&](const char* name, const char* expected, auto convert) {
    auto found = document.find(name);
    if (found == document.end()) return true;  // nothing of that type was ever written
    if (!found->is_object()) {
      problem = quoted(name) + " is not a JSON object";
      return false;
    }
    for (const auto& [key, stored] : found->items()) {
      PreferenceStore::Value value;
      if (!convert(stored, value)) {
        problem = std::string(name) + " value " + quoted(key) + " is not " + expected;
        return false;
      }
      if (!values.emplace(key, std::move(value)).second) {
        problem = "key " + quoted(key) + " is stored under two types";
        return false;
      }
    }
    return true;
  };
  return section("ints", "a whole number in the int range",
                 [](const json& stored, PreferenceStore::Value& value) {
                   int number = 0;
                   if (!decodeInt(stored, number)) return false;
                   value = number;
                   return true;
                 }) &&
         section("floats", "a number in the float range",
                 [](const json& stored, PreferenceStore::Value& value) {
                   float number = 0.0f;
                   if (!decodeFloat(stored, number)) return false;
                   value = number;
                   return true;
                 }) &&
         section("strings", "a string", [](const json& stored, PreferenceStore::Value& value) {
           if (!stored.is_string()) return false;
           value = stored.get<std::string>();
           return true;
         });
}

json encode(const Values& values) {
  json document = {{"version", kFormatVersion},
                   {"ints", json::object()},
                   {"floats", json::object()},
                   {"strings", json::object()}};
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) document["ints"][key] = *number;
    else if (const float* real = std::get_if<float>(&value)) document["floats"][key] = encodeFloat(*real);
    else document["strings"][key] = std::get<std::string>(value);
  }
  return document;
}

// ---- files ------------------------------------------------------------------

enum class ReadResult { ok, missing, failed };

ReadResult readFile(const std::string& path, std::string& text, int& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    // ENOTDIR: a part of the path is a plain file, so there is no settings file yet.
    return error == ENOENT || error == ENOTDIR ? ReadResult::missing : ReadResult::failed;
  }
  char buffer[16384];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      text.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
      closeQuietly(fd);
      return ReadResult::failed;
    }
  }
  closeQuietly(fd);
  return ReadResult::ok;
}

bool writeAll(int fd, const std::string& data) {
  const char* next = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t count = ::write(fd, next, left);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    next += count;
    left -= static_cast<std::size_t>(count);
  }
  return true;
}

// Makes a rename in `folder` survive a power cut. Returns 0 or an errno value.
int syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  // Some file systems cannot sync a folder (EINVAL); their renames are as durable as they get.
  if (::fsync(fd) != 0 && errno != EINVAL) error = errno;
  closeQuietly(fd);
  return error;
}

// Replaces `path` with `data`. Returns "" or why the old file is still there;
// `unsynced` tells of a replacement that may not survive a power cut.
std::string replaceDurably(const std::string& path, const std::string& data, std::string& unsynced) {
  const std::string folder = folderOf(path);
  std::error_code ignored;  // a failure shows up as the open below failing
  std::filesystem::create_directories(folder, ignored);

  const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + temporary + ": " + errorText(errno);

  std::string failure;
  if (!writeAll(fd, data)) failure = "cannot write " + temporary + ": " + errorText(errno);
  else if (::fsync(fd) != 0) failure = "cannot flush " + temporary + " to disk: " + errorText(errno);
  if (::close(fd) != 0 && failure.empty()) failure = "cannot close " + temporary + ": " + errorText(errno);
  if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
    failure = "cannot rename " + temporary + " to " + path + ": " + errorText(errno);
  }
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  if (int error = syncFolder(folder)) unsynced = "cannot flush the folder " + folder + ": " + errorText(error);
  return "";
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string path, Warn warn)
    : path_(std::move(path)), warn_(std::move(warn)) {
  try {
    removeStaleTemporaries();
  } catch (const std::exception&) {
    // Leftovers only cost disk space; the settings matter more.
  }
  try {
    load();
  } catch (const std::exception& error) {
    values_.clear();
    report("preferences file " + path_ + " could not be read (" + error.what() +
           "); starting with default settings");
  }
}

// A writer killed mid-write leaves its temporary file behind; the pid in the
// name tells whether that writer is gone.
void FilePreferenceStore::removeStaleTemporaries() const {
  const std::filesystem::path target(path_);
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folderOf(path_), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    long pid = 0;
    const char* digits = name.c_str() + prefix.size();
    const char* last = name.c_str() + name.size();
    auto [stop, status] = std::from_chars(digits, last, pid);
    if (status != std::errc() || stop != last || pid <= 0) continue;
    if (pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    ::unlink(entry->path().c_str());
  }
}

void FilePreferenceStore::load() {
  std::string text;
  int error = 0;
  switch (readFile(path_, text, error)) {
    case ReadResult::missing:
      return;
    case ReadResult::failed:
      moveAside(errorText(error));
      return;
    case ReadResult::ok:
      break;
  }
  Values loaded;
  std::string problem;
  if (!decode(text, loaded, problem)) {
    moveAside(problem);
    return;
  }
  values_ = std::move(loaded);
}

// Keeps the unreadable file for whoever wants to look at it, under a name that
// does not replace an earlier one.
void FilePreferenceStore::moveAside(const std::string& problem) {
  const std::string base = path_ + ".broken-" + timestamp();
  std::string moved;
  int error = EEXIST;
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    struct stat info;
    if (::lstat(candidate.c_str(), &info) == 0) continue;
    if (errno != ENOENT) {
      error = errno;
      break;
    }
    if (::rename(path_.c_str(), candidate.c_str()) == 0) moved = candidate;
    else error = errno;
    break;
  }
  std::string line = "preferences file " + path_ + " could not be read (" + problem + "); ";
  if (moved.empty()) {
    line += "could not move it aside (" + errorText(error) + ") and starting with default settings";
  } else {
    syncFolder(folderOf(path_));
    line += "moved it to " + moved + " and starting with default settings";
  }
  report(line);
}

void FilePreferenceStore::persist() {
  std::string failure;
  std::string unsynced;
  try {
    json document = encode(values_);
    std::string data;
    try {
      data = document.dump(2);
    } catch (const json::type_error&) {
      // Only text that is not UTF-8 fails to dump. Save it with replacement
      // characters and hold the same in memory, so this is reported once.
      data = document.dump(2, ' ', false, json::error_handler_t::replace);
      Values saved;
      std::string problem;
      if (decode(data, saved, problem)) values_ = std::move(saved);
      report("preferences file " + path_ + ": a string value is not valid UTF-8; saved it with replacement characters");
    }
    data += '\n';
    failure = replaceDurably(path_, data, unsynced);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) {
    report("could not save preferences to " + path_ + " (" + failure +
           "); the change is kept until the game closes");
  }
  if (!unsynced.empty()) report("saved preferences to " + path_ + " but " + unsynced);
}

void FilePreferenceStore::report(const std::string& line) const {
  if (warn_) warn_(line);
}

}  // namespace quiz
