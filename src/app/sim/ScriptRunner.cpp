/*
 * Plays scenario scripts line by line against a game reached through a ScriptDriver, and reports
 * how many expects held and which line stopped the run. Two entry points build a fresh headless
 * game with virtual time, two use a driver the caller supplies, and all meet in Runner::run. Each
 * line loses its comment, gets its ${...} values filled in and is split into words, and its first
 * word picks the command. Commands that touch objects or fields need a running scene, so launch
 * comes before them. Failed expects and script errors travel as exceptions, which run turns into
 * different statuses.
 */
#include "app/sim/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "platform/SceneController.h"

namespace quiz::sim {

namespace {

// A failed expect (exit status 1).
struct ExpectFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value written in a script: integer, float, true/false or "text".
struct ScriptValue {
  // parseValue fills the member that fits the kind. An Integer fills number as well, so code that
  // accepts both kinds can read number alone.
  enum class Kind { Integer, Float, Boolean, Text } kind = Kind::Text;
  long long integer = 0;
  double number = 0.0;
  bool boolean = false;
  std::string text;
};

// Strips the outer quotes and resolves escapes: \n becomes a newline, and a backslash before
// another character gives that character, so "a\"b" becomes a"b. The i + 2 bound keeps the closing
// quote from being taken as an escaped character.
std::string unquote(const std::string& quoted) {
  std::string out;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 2 < quoted.size()) {
      char next = quoted[++i];
      out += next == 'n' ? '\n' : next;
    } else {
      out += quoted[i];
    }
  }
  return out;
}

// Quotes decide first, so "5" and "true" in quotes are text while bare 5 and true are not. The
// integer pattern has to come before the wider one, which would match 5 too; 5., .5 and 1e3 come
// out as Float. A bare word that fits nothing is text as written.
ScriptValue parseValue(const std::string& word) {
  ScriptValue value;
  static const std::regex integer(R"([+-]?\d+)");
  static const std::regex number(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
    value.text = unquote(word);
  } else if (word == "true" || word == "false") {
    value.kind = ScriptValue::Kind::Boolean;
    value.boolean = word == "true";
  } else if (std::regex_match(word, integer)) {
    value.kind = ScriptValue::Kind::Integer;
    // std::stoll throws when the digits do not fit a long long, and run reports that as a script
    // error.
    value.integer = std::stoll(word);
    value.number = static_cast<double>(value.integer);
  } else if (std::regex_match(word, number)) {
    value.kind = ScriptValue::Kind::Float;
    value.number = std::stod(word);
  } else {
    value.text = word;
  }
  return value;
}

// Splits a line into words; a quoted value is one word, quotes kept.
std::vector<std::string> splitWords(const std::string& line) {
  // A quote opens a quoted word only where a word begins; inside a bare word it is an ordinary
  // character. set X "a b" gives three words, and the last keeps its quotes because parseValue
  // needs them to tell text from a number.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      word += line[i++];
      while (i < line.size() && line[i] != '"') {
        // The backslash is copied together with the character after it, so \" does not end the
        // word. unquote resolves the pair later.
        if (line[i] == '\\' && i + 1 < line.size()) word += line[i++];
        word += line[i++];
      }
      if (i >= line.size()) throw ScriptError("unterminated quoted value");
      word += line[i++];
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

// Drops a trailing "# comment" that stands outside quotes after a space.
std::string stripComment(const std::string& line) {
  // press A#1 stays whole, because its # follows no space. press A #1 is cut to press A and a
  // trailing space, which trimRight removes.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    if (line[i] == '#' && !quoted && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
      return line.substr(0, i);
  }
  return line;
}

std::string trimRight(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

// Six significant digits hide the noise of a float widened to double: 0.1f reads 0.1, not
// 0.100000001.
std::string formatFloat(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// Reverses unquote, so a value from a message can be copied back into a script, and a newline in
// it does not split the message over two lines.
std::string quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string colorText(const Color& c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
         std::to_string(c.a);
}

// The headless game with virtual time: every frame is exactly 1/fps.
class HeadlessDriver : public ScriptDriver {
 public:
  // Keeps a reference, so the caller's options must outlive the driver. The session is reset
  // before the platform exists, so nothing built here starts from values an earlier script left.
  explicit HeadlessDriver(const RunnerOptions& options) : options_(options) {
    if (options_.resetSession) options_.resetSession();
    platform_ = std::make_unique<HeadlessPlatform>(options_.platform);
    // The factory captures this and reads platform_ when a scene is asked for, so the driver has
    // to stay at its address.
    platform_->director.setFactory(
        [this](int index) { return options_.scenes(index, platform_->services); });
  }

  SceneDirector& director() override { return platform_->director; }
  EventLog& log() override { return platform_->log; }
  PreferenceStore& prefs() override { return *platform_->prefs; }

  void setLanguage(const std::string& code) override { platform_->locale.set(code); }
  void rigRandom(int value) override { platform_->random.rig(value); }
  void setAdReady(const std::string& slot, bool ready) override { platform_->ads.setReady(slot, ready); }
  void deliverReward() override { platform_->ads.deliverReward(); }
  void deliverClose() override { platform_->ads.deliverClose(); }
  void setNextSignIn(bool success) override { platform_->gameServices.setNextResult(success); }

  void press(const std::string& name) override {
    // Without a scene the press is dropped here. Runner has refused such a press before that,
    // because objectName needs a running scene.
    if (SceneController* current = platform_->director.controller()) current->press(name);
  }
  void runFrame(const InputState& input) override { platform_->runFrame(input); }
  void runFrames(int count) override {
    if (count < 0) throw ScriptError("time cannot run backwards");
    platform_->runFrames(count);
  }
  // Rounded to whole frames, so 1.5 s at 60 fps are exactly 90 frames.
  void passTime(double seconds, const InputState& held) override {
    // Rounding comes before the sign test: -0.001 s at 60 fps rounds to 0 frames and passes as no
    // time, while -1 s is an error.
    int count = static_cast<int>(std::llround(seconds * platform_->fps()));
    if (count < 0) throw ScriptError("time cannot run backwards");
    for (int i = 0; i < count; ++i) platform_->runFrame(held);
  }

 private:
  const RunnerOptions& options_;
  std::unique_ptr<HeadlessPlatform> platform_;
};

class Runner {
 public:
  Runner(const std::string& name, ScriptDriver& driver, std::ostream& out)
      : name_(name), driver_(driver), out_(out) {}

  // Stops at the first line that throws; passed then holds the number of expects that held before
  // it. Blank and comment lines are counted too, so the reported number is the line's place in the
  // script.
  ScriptResult run(const std::string& text) {
    ScriptResult result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      // Script files are read in binary mode, so Windows line ends leave a carriage return here,
      // which would otherwise become part of a TEXT argument.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // ExpectFailed is itself a std::exception, so its handler has to stand first. Behind the
      // general one, a failed expect would be reported as a script error.
      try {
        runLine(line);
      } catch (const ExpectFailed& failed) {
        result.status = ScriptResult::Status::Failed;
        result.message = name_ + ":" + std::to_string(number) + ": " + failed.what();
        break;
      } catch (const std::exception& error) {
        result.status = ScriptResult::Status::ScriptError;
        result.message = name_ + ":" + std::to_string(number) + ": " + error.what();
        break;
      }
    }
    result.passed = passed_;
    return result;
  }

 private:
  // ---- the line and its words ----------------------------------------

  void runLine(const std::string& raw) {
    std::string trimmed = raw;
    std::size_t first = trimmed.find_first_not_of(" \t");
    if (first == std::string::npos || trimmed[first] == '#') return;
    trimmed = trimmed.substr(first);
    // Taken before substitution, so a ${...} value cannot change which command runs.
    std::string command = trimmed.substr(0, trimmed.find_first_of(" \t"));
    // TEXT arguments are taken as they are, '#' included.
    bool takesText = command == "type" || (command == "pref" && trimmed.rfind("pref string", 0) == 0);
    // The comment goes before ${...} is filled in, so a # inside a substituted value survives.
    // TEXT commands keep their trailing spaces as well.
    std::string line = substitute(takesText ? trimmed : trimRight(stripComment(trimmed)));
    std::vector<std::string> words = splitWords(line);
    if (words.empty()) return;
    // The comma runs need first, so words[1] is read only after it is known to exist.
    if (command == "lang") return need(words, 2), driver_.setLanguage(words[1]);
    if (command == "pref") return prefCommand(words, line);
    if (command == "rand") return randCommand(words);
    if (command == "ad") return adCommand(words);
    if (command == "signin") return signinCommand(words);
    if (command == "launch") return driver_.director().startNow(0);
    if (command == "set") return setCommand(words);
    if (command == "press") return need(words, 2), driver_.press(objectName(words[1]));
    if (command == "call") return callCommand(words);
    if (command == "type") return typeCommand(line);
    if (command == "drag") return dragCommand(words);
    if (command == "hold") return holdCommand(words);
    if (command == "wait") return need(words, 2), driver_.passTime(number(words[1]), InputState{});
    if (command == "frames") return need(words, 2), driver_.runFrames(integer(words[1]));
    if (command == "expect") return expectCommand(words);
    if (command == "dump") return dump();
    // The driver is asked after the built-in commands, so it can add commands of its own but not
    // replace these.
    if (driver_.ownCommand(words)) return;
    throw ScriptError("unknown command " + command);
  }

  // count includes the command itself: for pref int, need(words, 3) reports that pref needs 2
  // arguments. Surplus words are not refused.
  static void need(const std::vector<std::string>& words, std::size_t count) {
    if (words.size() < count) throw ScriptError(words[0] + " needs " + std::to_string(count - 1) + " argument(s)");
  }

  // Whole numbers pass too, because parseValue fills number for them: wait 2 means 2.0 seconds.
  static double number(const std::string& word) {
    ScriptValue value = parseValue(word);
    if (value.kind != ScriptValue::Kind::Integer && value.kind != ScriptValue::Kind::Float)
      throw ScriptError("expected a number, got " + word);
    return value.number;
  }

  // Strict about the written form: 2 is accepted, 2.0 is a script error.
  static int integer(const std::string& word) {
    ScriptValue value = parseValue(word);
    if (value.kind != ScriptValue::Kind::Integer) throw ScriptError("expected an integer, got " + word);
    return static_cast<int>(value.integer);
  }

  // Everything after the first `count` words, as it stands.
  static std::string restAfter(const std::string& line, int count) {
    // Each round steps over one word and leaves at on the blank behind it. For pref string nick
    // Ala ma and a count of 3, at ends at 16 and Ala ma is returned. Only that one blank is
    // dropped, so a second one belongs to the text. A line that ends with the last counted word
    // gives empty text.
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) {
      at = line.find_first_not_of(" \t", at);
      at = line.find_first_of(" \t", at);
      if (at == std::string::npos) return "";
    }
    return line.substr(at + 1);
  }

  // ${X}: a controller field or the text of an object.
  std::string substitute(const std::string& line) {
    std::string out;
    std::size_t at = 0;
    while (true) {
      std::size_t open = line.find("${", at);
      if (open == std::string::npos) break;
      std::size_t close = line.find('}', open);
      if (close == std::string::npos) throw ScriptError("unclosed ${ in the line");
      out += line.substr(at, open - at);
      std::string name = line.substr(open + 2, close - open - 2);
      // A field wins over an object of the same name. With no scene running fieldText gives
      // nothing, and object then throws the error that asks for launch.
      if (auto field = fieldText(name)) out += *field;
      else out += object(name).text();
      // The search goes on behind the closing brace of the script's own line, so a ${ inside a
      // substituted value is not expanded again.
      at = close + 1;
    }
    return out + line.substr(at);
  }

  // ---- the scene --------------------------------------------------------

  SceneController& controller() {
    // Asked of the director on every use and not kept, because launch can start a scene in the
    // middle of a script.
    SceneController* current = driver_.director().controller();
    if (!current) throw ScriptError("no scene is running yet (launch first)");
    return *current;
  }

  // Splits "Name[3]" into "Name" and 3.
  static bool indexed(const std::string& name, std::string& base, int& index) {
    // The first group is greedy, so A[1][2] splits into A[1] and 2. Negative numbers are let
    // through because they are possible map keys; object refuses them for lists. base and index
    // are left alone when the name has no index.
    static const std::regex pattern(R"((.+)\[(-?\d+)\])");
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) return false;
    base = match[1];
    index = std::stoi(match[2]);
    return true;
  }

  SceneObject& object(const std::string& name) {
    SceneController& scene = controller();
    // Names in the scene come first, then fields that refer to objects. A list field named without
    // an index means its element 0. A single pointer that is null falls through to the unknown
    // object error at the end.
    if (SceneObject* found = scene.scene().find(name)) return *found;
    std::string base;
    int index = 0;
    const FieldRef* field = scene.fields().find(name);
    if (!field && indexed(name, base, index)) field = scene.fields().find(base);
    if (field) {
      if (auto single = std::get_if<SceneObject**>(field); single && **single) return ***single;
      if (auto many = std::get_if<std::vector<SceneObject*>*>(field)) {
        if (index < 0 || index >= static_cast<int>((*many)->size()) || !(**many)[index])
          throw ScriptError(name + ": index out of range");
        return *(**many)[index];
      }
    }
    throw ScriptError("unknown object " + name);
  }

  // Lets press take a field or a list element, such as Buttons[2], and still hand the driver the
  // object's own name. A name that leads to no object is a script error before the driver is
  // involved.
  std::string objectName(const std::string& name) { return object(name).name; }

  // ---- fields -----------------------------------------------------------

  struct FieldAt {
    const FieldRef* ref = nullptr;
    int index = 0;
    // Tells X from X[0], since index is 0 for both.
    bool hasIndex = false;
  };

  FieldAt field(const std::string& name) {
    FieldAt at;
    // The full name is tried first, so brackets are read as an index only when no field bears the
    // whole name. ref stays null if the base is unknown too, and callers must test it.
    at.ref = controller().fields().find(name);
    std::string base;
    if (!at.ref && indexed(name, base, at.index)) {
      at.ref = controller().fields().find(base);
      at.hasIndex = true;
    }
    return at;
  }

  std::optional<std::string> fieldText(const std::string& name) {
    // A missing scene and a missing field both give nullopt, which lets substitute try the name as
    // an object.
    if (!driver_.director().controller()) return std::nullopt;
    FieldAt at = field(name);
    if (!at.ref) return std::nullopt;
    // std::visit picks the format overload by the pointer's type. A new kind in FieldRef needs an
    // overload below, and setCommand refuses it until it gets a branch there.
    return std::visit([&](auto* pointer) -> std::optional<std::string> { return format(pointer, at); }, *at.ref);
  }

  // These texts are what ${...}, expect field and dump work with. Containers give their size when
  // no index is written and one element when there is one.
  static std::optional<std::string> format(int* value, const FieldAt&) { return std::to_string(*value); }
  static std::optional<std::string> format(float* value, const FieldAt&) { return formatFloat(*value); }
  static std::optional<std::string> format(bool* value, const FieldAt&) { return *value ? "true" : "false"; }
  static std::optional<std::string> format(std::string* value, const FieldAt&) { return *value; }
  static std::optional<std::string> format(SceneObject** value, const FieldAt&) {
    return *value ? (*value)->name : "null";
  }
  // An index outside the list gives the same text as no index: X[9] on a list of three reads 3
  // objects. A null entry reads as empty text.
  static std::optional<std::string> format(std::vector<SceneObject*>* value, const FieldAt& at) {
    if (!at.hasIndex || at.index < 0 || at.index >= static_cast<int>(value->size()))
      return std::to_string(value->size()) + " objects";
    return (*value)[at.index] ? (*value)[at.index]->text() : "";
  }
  static std::optional<std::string> format(std::map<int, std::string>* value, const FieldAt& at) {
    if (!at.hasIndex) return std::to_string(value->size()) + " entries";
    auto found = value->find(at.index);
    return found == value->end() ? std::string() : found->second;
  }
  static std::optional<std::string> format(std::map<int, int>* value, const FieldAt& at) {
    if (!at.hasIndex) return std::to_string(value->size()) + " entries";
    // find is used because operator[] would add the key to the game's own map during a mere check.
    // A missing key reads as 0 here and as empty text in the map of strings.
    auto found = value->find(at.index);
    return found == value->end() ? std::string("0") : std::to_string(found->second);
  }
  static std::optional<std::string> format(std::deque<std::string>* value, const FieldAt& at) {
    if (!at.hasIndex) return std::to_string(value->size()) + " entries";
    // An index outside the queue reads as empty text, unlike the object list, which falls back to
    // its count.
    if (at.index < 0 || at.index >= static_cast<int>(value->size())) return std::string();
    return (*value)[at.index];
  }

  // Whether field text `got` equals the script value, with floats compared
  // to 1e-4 and integers accepted where floats are kept.
  static bool same(const std::string& got, const ScriptValue& want) {
    switch (want.kind) {
      case ScriptValue::Kind::Boolean:
        return got == (want.boolean ? "true" : "false");
      case ScriptValue::Kind::Integer:
      case ScriptValue::Kind::Float: {
        char* end = nullptr;
        double value = std::strtod(got.c_str(), &end);
        // strtod has to use up the whole text: 3 objects begins with 3 but does not equal 3. Empty
        // text is refused separately, since strtod would return 0 for it and already be at its
        // end.
        if (got.empty() || *end != '\0') return false;
        // The tolerance covers digits lost in formatting: 0.333333 against a written 0.3333
        // differs by about 0.00003 and counts as equal.
        return std::fabs(value - want.number) <= 1e-4;
      }
      case ScriptValue::Kind::Text:
        return got == want.text;
    }
    return false;
  }

  void setCommand(const std::vector<std::string>& words) {
    need(words, 3);
    FieldAt at = field(words[1]);
    if (!at.ref) throw ScriptError("unknown field " + words[1]);
    ScriptValue value = parseValue(words[2]);
    auto wrong = [&] { return ScriptError("field " + words[1] + " cannot take " + words[2]); };
    // T is the field's own type, so each assignment is compiled only for the type it fits. A
    // refused value throws before anything is written, and the field keeps what it had.
    std::visit(
        [&](auto* pointer) {
          using T = std::remove_pointer_t<decltype(pointer)>;
          if constexpr (std::is_same_v<T, int>) {
            // An int field refuses 2.0, while a float field takes 2 as well as 2.0.
            if (value.kind != ScriptValue::Kind::Integer) throw wrong();
            *pointer = static_cast<int>(value.integer);
          } else if constexpr (std::is_same_v<T, float>) {
            if (value.kind != ScriptValue::Kind::Integer && value.kind != ScriptValue::Kind::Float) throw wrong();
            *pointer = static_cast<float>(value.number);
          } else if constexpr (std::is_same_v<T, bool>) {
            if (value.kind != ScriptValue::Kind::Boolean) throw wrong();
            *pointer = value.boolean;
          } else if constexpr (std::is_same_v<T, std::string>) {
            *pointer = value.kind == ScriptValue::Kind::Text ? value.text : words[2];
          } else if constexpr (std::is_same_v<T, std::map<int, int>>) {
            // A map can be set one entry at a time, so the index is required. operator[] then adds
            // the key or overwrites its value.
            if (!at.hasIndex || value.kind != ScriptValue::Kind::Integer) throw wrong();
            (*pointer)[at.index] = static_cast<int>(value.integer);
          } else if constexpr (std::is_same_v<T, std::map<int, std::string>>) {
            if (!at.hasIndex) throw wrong();
            (*pointer)[at.index] = value.kind == ScriptValue::Kind::Text ? value.text : words[2];
          } else {
            // Object pointers, object lists and queues of text end up here: a script can read them
            // but not set them.
            throw wrong();
          }
        },
        *at.ref);
  }

  // ---- setting up -------------------------------------------------------

  void prefCommand(const std::vector<std::string>& words, const std::string& line) {
    need(words, 3);
    const std::string& type = words[1];
    const std::string& key = words[2];
    PreferenceStore& prefs = driver_.prefs();
    // Returns before the test for four words because the value may be empty: pref string nick
    // stores empty text. The value is cut from the line, so spaces and quotes inside it are kept
    // as typed.
    if (type == "string") return prefs.setString(key, restAfter(line, 3));
    need(words, 4);
    if (type == "int") return prefs.setInt(key, integer(words[3]));
    if (type == "float") return prefs.setFloat(key, static_cast<float>(number(words[3])));
    throw ScriptError("pref needs int, float or string, got " + type);
  }

  void randCommand(const std::vector<std::string>& words) {
    need(words, 2);
    // Makes one rigRandom call for each number in the order written, so rand 2 0 1 makes three. A
    // word that is not an integer stops the script after the earlier numbers have been passed on.
    for (std::size_t i = 1; i < words.size(); ++i) driver_.rigRandom(integer(words[i]));
  }

  void adCommand(const std::vector<std::string>& words) {
    need(words, 3);
    // These names have to agree with the slots the game asks for, such as menu and match1 in its
    // createInterstitial calls. A misspelt slot is refused here and not handed to the driver.
    static const std::vector<std::string> slots = {"menu", "match1", "match2", "match3", "rewarded"};
    if (std::find(slots.begin(), slots.end(), words[1]) == slots.end())
      throw ScriptError("unknown advertisement slot " + words[1]);
    if (words[2] == "ready" || words[2] == "unready") return driver_.setAdReady(words[1], words[2] == "ready");
    // Reward and close are separate commands, so a script can close the rewarded advertisement
    // without having earned anything.
    if (words[1] == "rewarded" && words[2] == "reward") return driver_.deliverReward();
    if (words[1] == "rewarded" && words[2] == "close") return driver_.deliverClose();
    throw ScriptError("ad " + words[1] + " cannot " + words[2]);
  }

  void signinCommand(const std::vector<std::string>& words) {
    need(words, 2);
    if (words[1] != "ok" && words[1] != "fail") throw ScriptError("signin needs ok or fail");
    driver_.setNextSignIn(words[1] == "ok");
  }

  // ---- acting -----------------------------------------------------------

  void callCommand(const std::vector<std::string>& words) {
    need(words, 2);
    // Stays empty when the script gives no argument, so call X and call X 0 remain different for
    // the controller. true and false travel as 1 and 0.
    std::optional<int> argument;
    if (words.size() > 2) {
      ScriptValue value = parseValue(words[2]);
      if (value.kind == ScriptValue::Kind::Boolean) argument = value.boolean ? 1 : 0;
      else if (value.kind == ScriptValue::Kind::Integer) argument = static_cast<int>(value.integer);
      else throw ScriptError("call takes an integer, true or false, got " + words[2]);
    }
    if (!controller().call(words[1], argument)) throw ScriptError("unknown handler " + words[1]);
  }

  void typeCommand(const std::string& line) {
    std::vector<std::string> words = splitWords(line);
    need(words, 2);
    SceneObject& field = object(words[1]);
    if (!field.input) throw ScriptError(words[1] + " is not an input field");
    // Cut from the line, because the split words have lost the exact spacing. With nothing after
    // the name, the input field is emptied.
    field.input->text = restAfter(line, 2);
    // A mirror name that finds no object, or one without a label, is passed over without an error.
    if (!field.input->mirror.empty())
      if (SceneObject* mirror = controller().scene().find(field.input->mirror); mirror && mirror->label)
        mirror->label->text = field.input->text;
  }

  Vec2 centre() { return Vec2{controller().scene().screenWidth() / 2, controller().scene().screenHeight() / 2}; }

  void dragCommand(const std::vector<std::string>& words) {
    need(words, 2);
    double distance = number(words[1]);
    // The drag starts in the middle of the screen and moves along y alone: on a screen 1920 high,
    // drag -200 begins at y 960 and ends at 760. Began and Ended go out in two successive frames,
    // so the game meets the start before the release.
    Vec2 from = centre();
    InputState begin;
    begin.touches.push_back(Touch{TouchPhase::Began, from});
    driver_.runFrame(begin);
    InputState end;
    end.touches.push_back(Touch{TouchPhase::Ended, Vec2{from.x, from.y + static_cast<float>(distance)}});
    driver_.runFrame(end);
  }

  void holdCommand(const std::vector<std::string>& words) {
    need(words, 3);
    InputState held;
    if (words[1] == "S") held.keyS = true;
    else if (words[1] == "W") held.keyW = true;
    else throw ScriptError("hold takes the key S or W, got " + words[1]);
    // The key is down in every frame of this time and up again afterwards, since later commands
    // bring their own input. At 60 fps, hold S 0.5 in the headless game is 30 frames.
    driver_.passTime(number(words[2]), held);
  }

  // ---- checking ---------------------------------------------------------

  void expectCommand(const std::vector<std::string>& words) {
    need(words, 2);
    const std::string& first = words[1];
    // field, pref, scene, log and nolog are recognised before objects are looked up, so a scene
    // object with one of these names cannot be checked by it.
    if (first == "field") return expectField(words);
    if (first == "pref") return expectPref(words);
    if (first == "scene") {
      need(words, 3);
      int want = integer(words[2]);
      int got = driver_.director().current();
      return check(got == want, "scene " + words[2], "scene " + std::to_string(got));
    }
    if (first == "log" || first == "nolog") return expectLog(words);
    need(words, 3);
    SceneObject& o = object(first);
    const std::string& what = words[2];
    const std::string subject = first + " " + what;
    // matches takes an ECMAScript pattern that has to cover the whole text, not just a part. In a
    // quoted pattern a backslash is doubled, because unquote removes one: "\\d+" reaches the regex
    // as \d+.
    if (what == "text" || what == "matches") {
      need(words, 4);
      std::string want = parseValue(words[3]).text;
      if (!o.label && !o.input) throw ScriptError(first + " has no text");
      bool holds = what == "text" ? o.text() == want : std::regex_match(o.text(), std::regex(want, std::regex::ECMAScript));
      return check(holds, subject + " " + quote(want), quote(o.text()));
    }
    if (what == "shown") return check(o.shown, subject, "hidden");
    if (what == "hidden") return check(!o.shown, subject, "shown");
    // shown and hidden look at the object's own flag, while visible also depends on its parents.
    // An object that is shown under a hidden parent passes shown and fails visible.
    if (what == "visible") return check(o.visible(), subject, o.shown ? "a hidden parent" : "hidden");
    if (what == "enabled" || what == "disabled") {
      if (!o.button) throw ScriptError(first + " is not a button");
      bool enabled = o.button->enabled;
      return check(enabled == (what == "enabled"), subject, enabled ? "enabled" : "disabled");
    }
    if (what == "sprite") {
      need(words, 4);
      if (!o.image) throw ScriptError(first + " has no image");
      // The word is compared as it stands in the script, so the sprite name is written without
      // quotes.
      return check(o.image->sprite == words[3], subject + " " + words[3], "sprite " + o.image->sprite);
    }
    if (what == "color") {
      need(words, 7);
      Color want{static_cast<std::uint8_t>(integer(words[3])), static_cast<std::uint8_t>(integer(words[4])),
                 static_cast<std::uint8_t>(integer(words[5])), static_cast<std::uint8_t>(integer(words[6]))};
      if (!o.image && !o.label) throw ScriptError(first + " has no colour");
      // On an object with both an image and a label, the image's colour is the one compared.
      Color got = o.image ? o.image->color : o.label->color;
      return check(got == want, subject + " " + colorText(want), "color " + colorText(got));
    }
    throw ScriptError("unknown check " + what);
  }

  void expectField(const std::vector<std::string>& words) {
    need(words, 4);
    std::optional<std::string> got = fieldText(words[2]);
    // Also reached when no scene is running, because fieldText gives nothing then.
    if (!got) throw ScriptError("unknown field " + words[2]);
    ScriptValue want = parseValue(words[3]);
    // The quotes make an empty value or a trailing space visible in the message.
    std::string shown = want.kind == ScriptValue::Kind::Text ? quote(*got) : *got;
    check(same(*got, want), "field " + words[2] + " " + words[3], shown);
  }

  void expectPref(const std::vector<std::string>& words) {
    need(words, 4);
    const std::string& key = words[2];
    ScriptValue want = parseValue(words[3]);
    const auto& values = driver_.prefs().values();
    auto stored = values.find(key);
    std::string got;
    if (stored != values.end()) {
      got = formatPreference(stored->second);
    } else {
      // A key that was not stored counts as empty text or as 0, depending on the expected value,
      // so expect pref X 0 holds before the game has written X.
      got = want.kind == ScriptValue::Kind::Text ? "" : "0";
    }
    // Stored text is quoted even when a number was expected, so the message shows that the types
    // differ.
    bool storedIsText = stored != values.end() && std::holds_alternative<std::string>(stored->second);
    std::string shown = storedIsText || want.kind == ScriptValue::Kind::Text ? quote(got) : got;
    check(same(got, want), "pref " + key + " " + words[3], shown);
  }

  // The log is read in order: `expect log` finds the first matching line
  // after the previous match, so several lines of one moment can be checked
  // one after the other; `nolog` looks at what came after that match.
  void expectLog(const std::vector<std::string>& words) {
    need(words, 3);
    std::string want = parseValue(words[2]).text;
    const auto& lines = driver_.log().lines();
    // lines.size() stands for no match, and the loop below runs only as long as found still has
    // that value, so the first match wins. A line matches when it contains the wanted text
    // anywhere.
    std::size_t found = lines.size();
    for (std::size_t i = logMark_; i < lines.size() && found == lines.size(); ++i)
      if (lines[i].find(want) != std::string::npos) found = i;
    if (words[1] == "log") {
      check(found < lines.size(), "log " + quote(want), "no such line");
      // Reached only when check did not throw. A match at index 4 moves the mark to 5, so one line
      // cannot satisfy two expects.
      logMark_ = found + 1;
    } else {
      // The mark does not move here, so several nolog checks in a row look at the same lines.
      check(found == lines.size(), "nolog " + quote(want), found < lines.size() ? quote(lines[found]) : "");
    }
  }

  // An expect that holds makes one call here, so passed_ counts expects. The throw for a failed
  // one goes up to run, which ends the script.
  void check(bool holds, const std::string& expected, const std::string& got) {
    if (!holds) throw ExpectFailed("expected " + expected + ", got " + got);
    ++passed_;
  }

  void dump() {
    SceneController& scene = controller();
    out_ << "-- scene " << driver_.director().current() << " (" << scene.scene().source() << ")\n";
    for (SceneObject* o : scene.scene().ordered()) {
      out_ << "  " << o->name << (o->shown ? " shown" : " hidden");
      if (o->button) out_ << (o->button->enabled ? " enabled" : " disabled");
      if (o->image) out_ << " sprite=" << o->image->sprite << " color=" << colorText(o->image->color);
      if (o->label || o->input) out_ << " text=" << quote(o->text());
      out_ << "\n";
    }
    for (const auto& [fieldName, ref] : scene.fields().all()) {
      // Without an index the containers print their size. The dereference below relies on every
      // format overload returning a value and not nullopt.
      FieldAt at{&ref, 0, false};
      out_ << "  field " << fieldName << " = "
           << std::visit([&](auto* pointer) { return *format(pointer, at); }, ref) << "\n";
    }
  }

  std::string name_;
  ScriptDriver& driver_;
  std::ostream& out_;
  int passed_ = 0;
  // Index of the first log line that expect log has not yet passed.
  std::size_t logMark_ = 0;
};

ScriptResult scriptError(const std::string& message) {
  ScriptResult result;
  result.status = ScriptResult::Status::ScriptError;
  result.message = message;
  return result;
}

bool readScript(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::stringstream content;
  // Streaming an empty file sets the fail state of content, but str() still gives empty text, so
  // an empty script counts as read and runs without a single expect.
  content << file.rdbuf();
  text = content.str();
  return true;
}

}  // namespace

// run reports errors raised by a line itself. Anything thrown outside a line is caught here and
// reported with line number 0.
ScriptResult runScriptTextOn(ScriptDriver& driver, const std::string& text, const std::string& name,
                             std::ostream& out) {
  try {
    return Runner(name, driver, out).run(text);
  } catch (const std::exception& error) {
    return scriptError(name + ":0: " + error.what());
  }
}

ScriptResult runScriptOn(ScriptDriver& driver, const std::string& path, std::ostream& out) {
  std::string text;
  if (!readScript(path, text)) return scriptError(path + ":0: cannot open the script");
  // Nothing is reset on this path: the script meets the driver in whatever state the caller left
  // it.
  return runScriptTextOn(driver, text, path, out);
}

ScriptResult runScriptText(const std::string& text, const std::string& name, const RunnerOptions& options,
                           std::ostream& out) {
  try {
    // Stands inside the try because building the driver resets the session and creates the
    // platform, and an exception from either should become a result too.
    HeadlessDriver driver(options);
    // Set before the first line runs, so the trace includes what launch logs. The echo holds a
    // reference to out, which outlives the driver local to this block.
    if (options.trace) driver.log().setEcho([&out](const std::string& line) { out << line << "\n"; });
    return runScriptTextOn(driver, text, name, out);
  } catch (const std::exception& error) {
    return scriptError(name + ":0: " + error.what());
  }
}

ScriptResult runScript(const std::string& path, const RunnerOptions& options, std::ostream& out) {
  std::string text;
  // The file is read before a driver exists, so a script that cannot be opened leaves the session
  // state untouched.
  if (!readScript(path, text)) return scriptError(path + ":0: cannot open the script");
  return runScriptText(text, path, options, out);
}

}  // namespace quiz::sim
