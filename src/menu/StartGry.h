#pragma once
// The menu scene's controller: start-up of the session and the profile, the
// statistics and level bar, the launch dialogue (Start, player count, song
// set) and the side panels.
//
// Sections: start-up and level | language | launch | side panels | ads
#include <memory>
#include <string>
#include <vector>

#include "platform/SceneController.h"
#include "session/PosredniSkrypt.h"

namespace quiz {

class StartGry : public SceneController {
 public:
  StartGry(Services& services, std::unique_ptr<Scene> scene);
  void start() override;

  // ---- start-up and level ---------------------------------------------
  void Rangi();

  // ---- language ---------------------------------------------------------
  void englishLanguage();
  void polishLanguage();
  void changeLanguage();

  // ---- launch -----------------------------------------------------------
  void StartMainGame();
  void OneGracz();
  void DwaGracze();
  void TrzejGracze();
  void allSongs();
  void polishSongs();
  void englishSongs();
  void InstrukcjaOn();
  void InstrukcjaOff();
  void playWithRudErevoda();  // the sponsor's final-only game

  // ---- side panels ------------------------------------------------------
  void OpenCloseTolvaneAd(bool open);
  void TolvaneAdURL(bool small);
  void Nosacz();
  void signIn();
  void showLeaderboars() {}
  void closeRate();
  void add_review();
  void ExitGame();
  void StronaWWW(bool t);
  void sendToDatabase();
  void AddNickname();

  // ---- ads --------------------------------------------------------------
  void RequestInterstitialAds3();
  void showInterstitialAd3();
  void Interstitial_OnAdClosed3() {}

 private:
  void bindObjects();
  void bindFields();
  void bindHandlers();
  void drawProgress(float lvl);
  void writeTexts(bool inEnglish);
  void setPlayers(bool dwaGracze, bool trzeGracze);
  void launch();
  Routine sentProposition();

  // Panels and groups of the dialogue.
  SceneObject* PasekExp = nullptr;     // the level bar
  SceneObject* AfterLogIn = nullptr;   // the profile panel
  SceneObject* Znikaj = nullptr;       // the main buttons
  SceneObject* Gracze = nullptr;       // the player-count panel
  SceneObject* Languages = nullptr;    // the song-set panel (Polish only)
  SceneObject* Instrukcja = nullptr;
  SceneObject* InstrukcjaEnglish = nullptr;
  SceneObject* rateGame = nullptr;
  SceneObject* engishlImage = nullptr;
  SceneObject* polishlImage = nullptr;
  // The carrier of the player count and the object it rides on.
  SceneObject* Dont = nullptr;
  PosredniSkrypt* ps = nullptr;
  // Profile labels.
  SceneObject* Procent = nullptr;
  SceneObject* Ranga = nullptr;
  SceneObject* Poziom = nullptr;
  SceneObject* LiczbaGier = nullptr;
  SceneObject* Wygrane = nullptr;
  SceneObject* Kasa = nullptr;
  float poziomGracza = 0.0f;
  Vec2 PasekExpRect;  // the bar's size at start
  // Side panels.
  SceneObject* TolvaneAd = nullptr;
  SceneObject* Add_song = nullptr;
  SceneObject* hideText = nullptr;
  SceneObject* showText = nullptr;
  SceneObject* sampleSong = nullptr;
  SceneObject* Nick = nullptr;
  SceneObject* NickAfterLogIn = nullptr;
  SceneObject* tabela = nullptr;
  std::string newSongName;  // the proposed title; it goes nowhere
  // Advertisement.
  std::unique_ptr<InterstitialAd> interstitial3;
};

}  // namespace quiz
