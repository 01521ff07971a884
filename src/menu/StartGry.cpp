/*
 * Runs the main menu: it binds the scene's objects, brings the stored statistics and level up to
 * date, and leads the player to a match. Construction resolves objects first, then exposes fields
 * and named handlers; start() then works through the preferences in a fixed order, since later
 * steps read what earlier ones reset. A launch collects the number of players in the carrier
 * object Dont and the song choice in SessionFlags, with the song panel shown just when the
 * language is Polish. Dont is kept alive across the scene change so that the player choice isn't
 * lost with the menu.
 */
#include "menu/StartGry.h"

#include <cmath>
#include <cstdio>

#include "menu/MenuTexts.h"
#include "session/PreferenceKeys.h"
#include "session/SessionFlags.h"

namespace quiz {

namespace {
// The bar's height factor: a full bar is "lvl" = 1.0 across.
constexpr float kBarHeightScale = 0.1737812f;

// Whole values print without decimals and others in short form: 3.0 gives "3" and 2.5 gives "2.5".
// Using %g for everything would turn 1000000 into "1e+06".
std::string plainNumber(float value) {
  char text[32];
  if (value == std::floor(value) && std::fabs(value) < 1e9f)
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  else
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}
}  // namespace

StartGry::StartGry(Services& services, std::unique_ptr<Scene> scene)
    : SceneController(services, std::move(scene)) {
  // The order is fixed: bindFields() takes pointers into Dont's component, which bindObjects()
  // finds or creates.
  bindObjects();
  bindFields();
  bindHandlers();
}

void StartGry::bindObjects() {
  Scene& s = *scene_;
  PasekExp = &s.require("PasekExp");
  AfterLogIn = &s.require("AfterLogIn");
  Znikaj = &s.require("Znikaj");
  Gracze = &s.require("Gracze");
  Languages = &s.require("Languages");
  Instrukcja = &s.require("Instrukcja");
  InstrukcjaEnglish = &s.require("InstrukcjaEnglish");
  rateGame = &s.require("rateGame");
  engishlImage = &s.require("engishlImage");
  polishlImage = &s.require("polishlImage");
  Procent = &s.require("Procent");
  Ranga = &s.require("Ranga");
  Poziom = &s.require("Poziom");
  LiczbaGier = &s.require("LiczbaGier");
  Wygrane = &s.require("Wygrane");
  Kasa = &s.require("Kasa");
  TolvaneAd = &s.require("TolvaneAd");
  Add_song = &s.require("Add_song");
  hideText = &s.require("hideText");
  showText = &s.require("showText");
  sampleSong = &s.require("sampleSong");
  Nick = &s.require("Nick");
  NickAfterLogIn = &s.require("NickAfterLogIn");
  tabela = &s.require("tabela");
  // Checks every caption's object now, so a gap in the layout shows up at construction and not at
  // the first language change.
  for (const auto& caption : menutexts::kCaptions) s.require(caption.label);
  SceneObject* carrier = s.findByTag(kCarrierTag);
  if (!carrier) throw LayoutError("layout " + s.source() + " has no object tagged \"Dont\"");
  Dont = carrier;
  // An existing component is kept with its values; a fresh one is added just when there is none.
  if (!Dont->component.has_value()) Dont->component = PosredniSkrypt{};
}

void StartGry::bindFields() {
  fields_.add("english", &SessionFlags::english);
  fields_.add("mixedSongs", &SessionFlags::mixedSongs);
  fields_.add("englishSongs", &SessionFlags::englishSongs);
  fields_.add("polishSongs", &SessionFlags::polishSongs);
  fields_.add("playWithVad", &SessionFlags::playWithVad);
  fields_.add("poziomGracza", &poziomGracza);
  // any_cast on a pointer gives null for another type, so the component must hold a
  // PosredniSkrypt. The addresses registered below point into it, so it must not be replaced while
  // fields_ is in use.
  auto* carrier = std::any_cast<PosredniSkrypt>(&Dont->component);
  fields_.add("ps.dwaGracze", &carrier->dwaGracze);
  fields_.add("ps.trzeGracze", &carrier->trzeGracze);
  for (auto [name, ref] : {std::pair{"PasekExp", &PasekExp}, {"AfterLogIn", &AfterLogIn}, {"Znikaj", &Znikaj},
                           {"Gracze", &Gracze}, {"Languages", &Languages}, {"Instrukcja", &Instrukcja},
                           {"InstrukcjaEnglish", &InstrukcjaEnglish}, {"rateGame", &rateGame},
                           {"engishlImage", &engishlImage}, {"polishlImage", &polishlImage}, {"Dont", &Dont},
                           {"Procent", &Procent}, {"Ranga", &Ranga}, {"Poziom", &Poziom},
                           {"LiczbaGier", &LiczbaGier}, {"Wygrane", &Wygrane}, {"Kasa", &Kasa},
                           {"TolvaneAd", &TolvaneAd}, {"Add_song", &Add_song}, {"hideText", &hideText},
                           {"showText", &showText}, {"sampleSong", &sampleSong}, {"Nick", &Nick},
                           {"NickAfterLogIn", &NickAfterLogIn}, {"tabela", &tabela}})
    fields_.add(name, ref);
}

void StartGry::bindHandlers() {
  handle("StartMainGame", [this] { StartMainGame(); });
  handle("OneGracz", [this] { OneGracz(); });
  handle("DwaGracze", [this] { DwaGracze(); });
  handle("TrzejGracze", [this] { TrzejGracze(); });
  handle("allSongs", [this] { allSongs(); });
  handle("polishSongs", [this] { polishSongs(); });
  handle("englishSongs", [this] { englishSongs(); });
  handle("changeLanguage", [this] { changeLanguage(); });
  handle("englishLanguage", [this] { englishLanguage(); });
  handle("polishLanguage", [this] { polishLanguage(); });
  handle("Rangi", [this] { Rangi(); });
  handle("InstrukcjaOn", [this] { InstrukcjaOn(); });
  handle("InstrukcjaOff", [this] { InstrukcjaOff(); });
  handle("playWithRudErevoda", [this] { playWithRudErevoda(); });
  // A missing argument counts as 0, so this handler without one closes the panel, and TolvaneAdURL
  // without one takes the path that hides it.
  handle("OpenCloseTolvaneAd", [this](std::optional<int> open) { OpenCloseTolvaneAd(open.value_or(0) != 0); });
  handle("TolvaneAdURL", [this](std::optional<int> small) { TolvaneAdURL(small.value_or(0) != 0); });
  handle("Nosacz", [this] { Nosacz(); });
  handle("signIn", [this] { signIn(); });
  handle("showLeaderboars", [this] { showLeaderboars(); });
  handle("closeRate", [this] { closeRate(); });
  handle("add_review", [this] { add_review(); });
  handle("ExitGame", [this] { ExitGame(); });
  handle("StronaWWW", [this](std::optional<int> t) { StronaWWW(t.value_or(0) != 0); });
  handle("sendToDatabase", [this] { sendToDatabase(); });
  handle("AddNickname", [this] { AddNickname(); });
  handle("showInterstitialAd3", [this] { showInterstitialAd3(); });
  // Registered by name because sendToDatabase() starts the routine by that name.
  routines_.define("sentProposition", std::function<Routine()>([this] { return sentProposition(); }));
}

// ---- start-up and level ---------------------------------------------------

void StartGry::start() {
  PreferenceStore& prefs = services_.prefs;
  // 1
  SessionFlags::playWithVad = false;
  // Requested at start-up, well ahead of launch(), which calls showInterstitialAd3().
  RequestInterstitialAds3();
  // 2: a device that does not say keeps the language it had.
  if (std::optional<std::string> language = services_.locale.language())
    SessionFlags::english = *language != "pl";
  if (SessionFlags::english) englishLanguage();
  else polishLanguage();
  // 3: the promotion counter
  if (prefs.getString(prefkey::SetTolvane) != "Activee") {
    // The marker string makes this run once per preference store. Counting from 5 brings the panel
    // sooner the first time: starts one to five raise the value to 10, and the sixth opens it.
    prefs.setString(prefkey::SetTolvane, "Activee");
    prefs.setInt(prefkey::Tolvane, 5);
  }
  if (prefs.getInt(prefkey::Tolvane) >= 10) OpenCloseTolvaneAd(true);
  // Raised after the check, so an opening that has just stored 0 leaves 1. From there nine more
  // starts reach 10, and the one after them opens the panel again.
  prefs.setInt(prefkey::Tolvane, prefs.getInt(prefkey::Tolvane) + 1);
  // 4
  ps = std::any_cast<PosredniSkrypt>(&Dont->component);
  PasekExpRect = PasekExp->size;
  SessionFlags::playWithVad = false;
  signIn();
  // 5: the one-time statistics reset
  if (prefs.getString(prefkey::Cashback) != "Done") {
    // The launch counter begins at 1 and not 0, because 0 % 3 == 0 would make launch() ask for a
    // rating at the very first match.
    prefs.setString(prefkey::Cashback, "Done");
    prefs.setInt(prefkey::How_many_Cb, 1);
    prefs.setInt(prefkey::WygranaMoney, 0);
    prefs.setInt(prefkey::Fortuna, 0);
    prefs.setInt(prefkey::LiczbaGier, 0);
  }
  // 6: statistics count from the first normal match on
  AfterLogIn->shown = true;
  // Until gra is 1 the three statistics go back to zero at each start.
  if (prefs.getInt(prefkey::gra) != 1) {
    prefs.setInt(prefkey::WygranaMoney, 0);
    prefs.setInt(prefkey::Fortuna, 0);
    prefs.setInt(prefkey::LiczbaGier, 0);
  }
  // 7: the level system's version
  if (prefs.getFloat(prefkey::lvlExpStart) != prefkey::kLevelSystemVersion) {
    // Any stored version that differs from the constant, even slightly, resets level and progress.
    // The version is written in the same block, so the next start finds it equal and keeps the
    // level.
    poziomGracza = 0.0f;
    prefs.setFloat(prefkey::Poziom, 0.0f);
    prefs.setFloat(prefkey::lvlExpStart, prefkey::kLevelSystemVersion);
    prefs.setFloat(prefkey::lvl, 0.0f);
    drawProgress(prefs.getFloat(prefkey::lvl));
  }
  // 8: the rank is drawn before a level-up, so it follows from the next start
  Rangi();
  // 9, 10
  drawProgress(prefs.getFloat(prefkey::lvl));
  // Read after the version check, so it is 0 when that step has just reset the level.
  poziomGracza = prefs.getFloat(prefkey::Poziom);
  // 11: at most one level per start; any excess is dropped
  if (prefs.getFloat(prefkey::lvl) >= 1.0f) {
    // With lvl 1.3 and Poziom 4 this stores 0 and 5. Rangi() has already drawn the rank for 4,
    // while the level text below shows 5.
    prefs.setFloat(prefkey::lvl, 0.0f);
    poziomGracza += 1.0f;
    prefs.setFloat(prefkey::Poziom, poziomGracza);
    drawProgress(0.0f);
  }
  // 12
  Poziom->label->text = "Level: " + plainNumber(poziomGracza);
}

// The fraction is the bar's horizontal scale, and the percentage is cut, not rounded: 0.456 shows
// "45%". Nothing is clamped, so a value of 1.3 would draw past the full bar until the level-up
// redraws it at 0.
void StartGry::drawProgress(float lvl) {
  PasekExp->scale = Vec2{lvl, kBarHeightScale};
  Procent->label->text = std::to_string(static_cast<int>(lvl * 100.0f)) + "%";
}

void StartGry::Rangi() {
  float level = services_.prefs.getFloat(prefkey::Poziom);
  const menutexts::Caption* rank = nullptr;
  // Levels from 9 up share the last row. Below that the match is exact, so 4 picks row 4, while a
  // fractional or negative level finds no row and leaves the label unchanged.
  if (level >= 9.0f) rank = &menutexts::kRanks[9];
  for (int i = 0; i < 9; ++i)
    if (level == static_cast<float>(i)) rank = &menutexts::kRanks[i];
  if (rank) Ranga->label->text = SessionFlags::english ? rank->english : rank->polish;
}

// ---- language -------------------------------------------------------------

void StartGry::writeTexts(bool inEnglish) {
  engishlImage->shown = inEnglish;
  polishlImage->shown = !inEnglish;
  for (const auto& caption : menutexts::kCaptions)
    scene_->require(caption.label).label->text = inEnglish ? caption.english : caption.polish;
  // The statistics carry their caption in the same string, so they are rebuilt from the
  // preferences on each language change.
  const PreferenceStore& prefs = services_.prefs;
  const std::string played = std::to_string(prefs.getInt(prefkey::LiczbaGier));
  const std::string wins = std::to_string(prefs.getInt(prefkey::WygranaMoney));
  const std::string earned = std::to_string(prefs.getInt(prefkey::Fortuna));
  LiczbaGier->label->text = (inEnglish ? "Played: " : "Liczba gier: ") + played;
  Wygrane->label->text = (inEnglish ? "Wins: " : "Wygrane: ") + wins;
  Kasa->label->text = inEnglish ? "Earned: " + earned + " $" : "Wygrano: " + earned + " zl";
}

// Writes texts only and leaves SessionFlags::english as it is, so start() and changeLanguage() set
// the flag themselves.
void StartGry::englishLanguage() { writeTexts(true); }
void StartGry::polishLanguage() { writeTexts(false); }

void StartGry::changeLanguage() {
  if (SessionFlags::english) {
    scene_->require("languageText").label->text = "Polski";
    SessionFlags::english = false;
    polishLanguage();
  } else {
    scene_->require("languageText").label->text = "English";
    SessionFlags::english = true;
    // In English, setPlayers() goes straight to launch() without the song panel, so the choice of
    // English songs is made here. Switching to Polish needs no such step, because the panel will
    // ask.
    SessionFlags::chooseSongs(false, false, true);
    englishLanguage();
  }
}

// ---- launch ---------------------------------------------------------------

void StartGry::StartMainGame() {
  Gracze->shown = true;
  Znikaj->shown = false;
}

// Writes to the carrier through ps, which start() sets, so it must not run before start(). In
// Polish it stops at the song panel, and the song handler chosen there calls launch().
void StartGry::setPlayers(bool dwaGracze, bool trzeGracze) {
  ps->dwaGracze = dwaGracze;
  ps->trzeGracze = trzeGracze;
  if (!SessionFlags::english) {
    Gracze->shown = false;
    Languages->shown = true;
    return;
  }
  launch();
}

void StartGry::OneGracz() { setPlayers(false, false); }
void StartGry::DwaGracze() { setPlayers(true, false); }
// Three players set both flags, so code that reads them must test trzeGracze before dwaGracze to
// tell three from two.
void StartGry::TrzejGracze() { setPlayers(true, true); }

// The song panel is reached both from setPlayers() and from playWithRudErevoda(). The three song
// handlers needn't know which, because launch() tells them apart by playWithVad.
void StartGry::allSongs() {
  SessionFlags::chooseSongs(true, false, false);
  launch();
}
void StartGry::polishSongs() {
  SessionFlags::chooseSongs(false, true, false);
  launch();
}
void StartGry::englishSongs() {
  SessionFlags::chooseSongs(false, false, true);
  launch();
}

void StartGry::launch() {
  PreferenceStore& prefs = services_.prefs;
  if (SessionFlags::playWithVad) {
    // The sponsor's game skips the rating prompt and the launch counter.
    showInterstitialAd3();
    services_.scenes.keepAlive(*Dont);
    services_.scenes.load(kMatchScene);
    return;
  }
  showInterstitialAd3();
  // Must come before the load, or the player choice in Dont would go with the menu scene.
  services_.scenes.keepAlive(*Dont);
  const int launches = prefs.getInt(prefkey::How_many_Cb);
  // Counting from 1, launches at 1 and 2 load the match and the one at 3 shows the prompt instead.
  // The counter rises on that path too, so the next prompt comes at 6. The prompt's own handlers
  // then load the match.
  if (launches % 3 == 0 && prefs.getString(prefkey::oceniono) != "tak") {
    rateGame->shown = true;
    prefs.setInt(prefkey::How_many_Cb, launches + 1);
    return;
  }
  prefs.setInt(prefkey::How_many_Cb, launches + 1);
  SessionFlags::playWithVad = false;
  services_.scenes.load(kMatchScene);
}

// Sets the flag first, because in Polish the player still has to pick songs and launch() reads it
// only after that. In English the match loads at once, with the songs already selected.
void StartGry::playWithRudErevoda() {
  SessionFlags::playWithVad = true;
  if (SessionFlags::english) {
    showInterstitialAd3();
    services_.scenes.keepAlive(*Dont);
    services_.scenes.load(kMatchScene);
    return;
  }
  Znikaj->shown = false;
  Languages->shown = true;
}

// One handler serves both languages: the flag at the moment of the call picks the panel.
void StartGry::InstrukcjaOn() { (SessionFlags::english ? InstrukcjaEnglish : Instrukcja)->shown = true; }
void StartGry::InstrukcjaOff() { (SessionFlags::english ? InstrukcjaEnglish : Instrukcja)->shown = false; }

}  // namespace quiz
