// The menu's side panels: the promotion panel, store links, the rating
// prompt, the song proposal, the nickname and the game-services sign-in.
#include "menu/StartGry.h"
#include "session/PreferenceKeys.h"
#include "session/SessionFlags.h"

namespace quiz {

// Opening zeroes the counter that start() checks, so the panel waits for a new count; closing
// leaves the counter alone.
void StartGry::OpenCloseTolvaneAd(bool open) {
  if (open) {
    services_.prefs.setInt(prefkey::Tolvane, 0);
    TolvaneAd->shown = true;
  } else {
    TolvaneAd->shown = false;
  }
}

// The small link changes neither panel nor counter. The other one stores -100, so start() must
// count up 110 times before the panel opens again.
void StartGry::TolvaneAdURL(bool small) {
  services_.openAddress("tolvane_store");
  if (!small) {
    services_.prefs.setInt(prefkey::Tolvane, -100);
    TolvaneAd->shown = false;
  }
}

void StartGry::Nosacz() { services_.openAddress("second_store"); }

void StartGry::signIn() {
  // The callback captures this, so the controller must still exist when it runs. A failed sign-in
  // leaves tabela as it was.
  services_.gameServices.signIn([this](bool success) {
    if (success) tabela->shown = true;
  });
}

// launch() has already kept Dont alive and raised the launch counter before showing the prompt, so
// just the scene load remains.
void StartGry::closeRate() {
  rateGame->shown = false;
  SessionFlags::playWithVad = false;
  services_.scenes.load(kMatchScene);
}

void StartGry::add_review() {
  services_.prefs.setString(prefkey::oceniono, "tak");
  services_.openAddress("store");
}

// Storing "tak" stops launch() from prompting again. With the prompt open, this also completes the
// launch it interrupted.
void StartGry::ExitGame() {
  services_.prefs.setString(prefkey::oceniono, "tak");
  if (rateGame->shown) {
    rateGame->shown = false;
    SessionFlags::playWithVad = false;
    services_.scenes.load(kMatchScene);
  }
  services_.openAddress("store");
}

void StartGry::StronaWWW(bool t) { Add_song->shown = t; }

void StartGry::sendToDatabase() {
  newSongName = sampleSong->text();
  routines_.start("sentProposition");
}

Routine StartGry::sentProposition() {
  hideText->shown = false;
  showText->shown = true;
  co_await seconds(2.0);
  Add_song->shown = false;
  hideText->shown = true;
  showText->shown = false;
}

void StartGry::AddNickname() {
  services_.prefs.setString(prefkey::nick, Nick->text());
  AfterLogIn->shown = true;
  NickAfterLogIn->label->text = services_.prefs.getString(prefkey::nick);
}

}  // namespace quiz
