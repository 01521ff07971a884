/*
 * Provides two small scenes that give a scenario runner something to press, read and wait for. The
 * lobby ties its buttons and named handlers to plain members and registers those members as
 * fields, so the effect of a command can be read back by name. Its go handler loads scene 1, the
 * stage, which sets a flag at the start and changes its title and plays a sound after a delay.
 * make() picks between them by index.
 */
#include "TestScenes.h"

#include <memory>

namespace quiz::testscenes {

namespace {

// Off is disabled and Hidden sits under a panel that is not shown; both use the count handler, so
// a press that should be refused would show up in clicks.
const char* const kLobbyLayout = R"({
  "objects": [
    {"name": "Counter", "label": {"text": "0"}},
    {"name": "Go", "button": {"handler": "go"}, "label": {"text": "Go"}},
    {"name": "Off", "button": {"handler": "count", "enabled": false}},
    {"name": "Panel", "shown": false, "children": [
      {"name": "Hidden", "button": {"handler": "count"}}
    ]},
    {"name": "Count", "button": {"handler": "count"}, "image": {"sprite": "button", "color": [0, 189, 17, 255]}},
    {"name": "Field", "input": {"mirror": "Echo"}},
    {"name": "Echo", "label": {"text": ""}},
    {"name": "Disc[0]", "label": {"text": "first"}},
    {"name": "Disc[1]", "label": {"text": "second"}}
  ],
  "aliases": {"CountImage": "Count"}
})";

const char* const kStageLayout = R"({
  "objects": [ {"name": "Title", "label": {"text": "Stage"}} ]
})";

class Lobby : public SceneController {
 public:
  Lobby(Services& services) : SceneController(services, Scene::parse(kLobbyLayout, "lobby.json")) {
    // These pointers do not own the objects; they point into the scene, which the base class has
    // already built.
    discs = {&scene_->require("Disc[0]"), &scene_->require("Disc[1]")};
    // The fields are registered by address, so the members must stay where they are while the
    // controller lives. Between them they cover numbers, text, flags, a list of objects and a map.
    fields_.add("clicks", &clicks);
    fields_.add("ratio", &ratio);
    fields_.add("who", &who);
    fields_.add("ready", &ready);
    fields_.add("roll", &roll);
    fields_.add("ticks", &ticks);
    fields_.add("signedIn", &signedIn);
    fields_.add("Discs", &discs);
    fields_.add("byIndex", &byIndex);
    handle("go", [this] { services_.scenes.load(1); });
    handle("count", [this] {
      ++clicks;
      scene_->require("Counter").label->text = std::to_string(clicks);
    });
    // Only the number changes here, not the label: after adding 5 the Counter still shows 0, and
    // the next count shows 6.
    handle("add", [this](std::optional<int> amount) { clicks += amount.value_or(1); });
    handle("roll", [this] { roll = services_.random.range(1, 7); });
    handle("signin", [this] { services_.gameServices.signIn([this](bool ok) { signedIn = ok; }); });
    // The member keeps the advertisement alive after the handler returns, and a second call
    // replaces it. It is shown right after load with no wait, so it appears only if the service
    // fills it at once.
    handle("showAd", [this] {
      ad = services_.ads.createInterstitial("menu", services_.settings.adUnit("menu"));
      ad->load(AdRequest{});
      ad->show();
    });
    // Each call starts another instance, so two starts make ticks grow by two every half second;
    // stopTicker ends them all.
    handle("startTicker", [this] { routines_.start("Ticker"); });
    handle("stopTicker", [this] { routines_.stop("Ticker"); });
    routines_.define("Ticker", [this] { return Ticker(); });
  }
  void start() override { services_.prefs.setString("visited", "lobby"); }

 private:
  // The loop has no end of its own and runs until it is stopped. The first tick comes half a
  // second after the start.
  Routine Ticker() {
    while (true) {
      co_await seconds(0.5);
      ++ticks;
    }
  }

  int clicks = 0;
  float ratio = 0.25f;
  std::string who = "nobody";
  bool ready = false;
  int roll = 0;
  int ticks = 0;
  bool signedIn = false;
  std::vector<SceneObject*> discs;
  std::map<int, std::string> byIndex{{3, "three"}};
  std::unique_ptr<InterstitialAd> ad;
};

class Stage : public SceneController {
 public:
  Stage(Services& services) : SceneController(services, Scene::parse(kStageLayout, "stage.json")) {
    fields_.add("arrived", &arrived);
  }
  void start() override {
    // False after construction and true after start, so the field tells the two stages apart.
    arrived = true;
    routines_.start("Later", Later());
  }

 private:
  Routine Later() {
    co_await seconds(1.5);
    scene_->require("Title").label->text = "Later";
    services_.audio.playOneShot(Clip{"RundaSound", "none.ogg"});
  }
  bool arrived = false;
};

}  // namespace

std::unique_ptr<SceneController> make(int index, Services& services) {
  // Index 0 is the lobby; other indices all give the stage.
  if (index == 0) return std::make_unique<Lobby>(services);
  return std::make_unique<Stage>(services);
}

}  // namespace quiz::testscenes
