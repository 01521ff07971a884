#pragma once
// The match scene's controller. It owns all state of one match as plain
// fields, grouped below by concern; its member functions are defined in the
// source file of their concern.
//
// Sections:
//   seats on stage | player mode | round counters | lock-outs | duel and final
//   entry | money and profile copies | sliding board | touch tracking | song
//   catalogue and draws | questions and answers | final | sounds | ads
//
//   MatchStart.cpp          start, texts, scene buttons
//   FrameStep.cpp           the frame step, touch and key input, the board
//   CategoryRounds.cpp      disc choice, the moving prize, button unlocks
//   Buzzers.cpp             "I know", answer timers, countdowns
//   Bots.cpp                the computer opponents
//   AnswerCheck.cpp         the check button (AnswerMatching.* the rule)
//   Points.cpp              points, the duel's announcements, elimination
//   QuestionSequencing.cpp  the close of a question and of a round
//   RoundIntro.cpp          round picture and intro, duel pairing, final entry
//   Duel.cpp, Final.cpp     the duel's opening, the final's endings so far
//   GameEnd.cpp, Seats.cpp  shared endings; stands, lamps and performers
//   Sponsor.cpp             the sponsor's game
//   catalogue/              song lists, draws, playback
//   ads/MatchAds.cpp        the match's advertisements
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/SongPack.h"
#include "platform/SceneController.h"
#include "session/PosredniSkrypt.h"
#include "session/SessionFlags.h"

namespace quiz {

class MainMenager : public SceneController, public SessionFlags {
 public:
  MainMenager(Services& services, std::unique_ptr<Scene> scene, SongPack pack);
  void start() override;
  void frame() override;

  // ---- texts and scene buttons (MatchStart.cpp) --------------------------
  void setPolishLanguage();
  void setEnglishLanguage();
  void BackToMenu();
  void Restart();
  void ExitGame();

  // ---- frame step (FrameStep.cpp) ----------------------------------------
  void StartGame();
  void Swip();

  // ---- song catalogue (catalogue/) ---------------------------------------
  void create_songs_list();
  void create_english_songs_list();
  void create_polish_songs_list();
  void FirstRounRandom();
  void SecondRoundRandom();
  void ThirdRoundRandom();
  void FourthRoundRandom(int numer);
  void PlaySong(int numer);

  // ---- round intro (RoundIntro.cpp) --------------------------------------
  void ShowRoundNumber(int runda);

  // ---- category rounds (CategoryRounds.cpp) ------------------------------
  void FirstCategoryClicked();
  void SecondCategoryClicked();
  void ThirdCategoryClicked();
  void FourthCategoryClicked();
  void FifthCategoryClicked();
  void SixthCategoryClicked();

  // ---- buzzers (Buzzers.cpp) -----------------------------------------------
  void APlayerWiemClicked();
  void BPlayerWiemClicked();
  void CPlayerWiemClicked();

  // ---- computer opponents (Bots.cpp) -------------------------------------
  void WhichBotAnswer();

  // ---- answers and points (AnswerCheck.cpp, Points.cpp) ------------------
  bool CheckCountOfBadLetters();
  void CheckAnserw();
  void Przyznajpunkty(int player, int runda);

  // Puts the three stands and lamps back to normal (tests start questions
  // one after another on one stage).
  void resetStandsAndLampsForTest() { resetStandsAndLamps(); }

  // ---- duel (Duel.cpp) ---------------------------------------------------
  void BeginThirdRound(bool YouOrBot);

  // ---- sponsor mode ------------------------------------------------------
  void GameWithVad();
  void visitVad();

  // ---- ads (ads/MatchAds.cpp) --------------------------------------------
  void RequestInterstitialAds1();
  void RequestInterstitialAds2();
  void RequestInterstitialAds3();
  void RequestRewardedAd();
  void showInterstitialAd1();
  void showInterstitialAd2();
  void showInterstitialAd3();
  void Interstitial_OnAdClosed1() {}
  void Interstitial_OnAdClosed2() {}
  void Interstitial_OnAdClosed3() {}
  void HandleRewardedAdLoaded();
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();

 private:
  void bindObjects();
  void bindFields();
  void bindHandlers();
  void bindRoutines();
  // catalogue
  void buildCatalogue(SongSet set);
  int drawSlot(int slot, int poolFirst, int poolLast);
  void sixSlotDraw(bool keepPerformersBack, int poolFirst, int poolLast);
  std::vector<Clip>& currentClips();
  // category rounds
  void discChosen(int disc);
  Routine MoneyForTime();
  Routine ButtonEnabled();
  Routine ButtonEnabled2();
  // buzzers and answer timers
  void buzz(int seat);
  Routine PlayerAnswerTime();
  Routine PlayerAnswerTimeDouble(int gracz);
  Routine Czasomierz(int ileCzasu, int which);
  Routine CzasomierzE(int ileCzasu);
  Routine ClickedButtonBool();
  Routine finalTimeOut();
  void openFinalAnswer();
  void announceTimeOut(int seat);
  void lockAnswerButtons();
  // computer opponents
  Routine FirstRoundBot(int AorC, int time);
  Routine TimeAfterBot();
  // question sequencing
  Routine NextQuestion();
  void commonReset(const char* answerTimer);
  void reveal(bool clearGreen);
  // The lock-out of one seat in one player mode (1, 2 or 3 players).
  struct LockOut {
    bool* flag;
    int* counter;  // question closes seen while locked out
    int seat;
  };
  std::array<LockOut, 3> lockOuts(int mode);
  void release(const LockOut& seat);
  void releaseAllLockOuts(int mode);
  void advance();
  bool personOutAfterRoundTwo() const;
  // answers and points
  void wrongAnswerThreePlayers();
  void wrongAnswerTwoPlayers();
  void wrongAnswerSinglePlayer();
  void rightAnswerFinal();
  Routine CheckPoints(bool botDobrze);
  Routine CheckPointsDouble(bool botDobrze, int gracz);
  void showDuelScores();
  void revealDuelAnswer(bool botDobrze);
  void eliminationScreen();
  void clearAfterAnnouncement();
  // endings (GameEnd.cpp)
  void hideContestants(bool spotlightToo);
  void showFinalBuzzerLocked();
  int winningsOfTheOut() const;
  int winningsWithoutBonus() const;
  void payAndShowTheEnd();
  void lostFinalEnding();
  // the final, until it is built
  Routine NextQuestionRounFour();
  Routine WinGameFinal();
  Routine LostGameFinal();
  // seats
  SceneObject* standOf(int seat) const;
  SceneObject* lampOf(int seat) const;
  void light(int seat, const char* stand, const char* lamp);
  void lightNormal(int seat) { light(seat, "normalAnserw", "normalAnserwLed"); }
  void lightGood(int seat) { light(seat, "goodAnserw", "goodAnserwLed"); }
  void lightBad(int seat) { light(seat, "badAnserw", "badAnserwLed"); }
  std::string currentPerformer();
  int playerMode() const { return trzejGracze ? 3 : dwaGracze ? 2 : 1; }
  // round intro
  Routine ZjazdRundy(int runda);
  Routine goDownSlow();
  Routine PlayerOdpowiadaTrzeciaRunda(int ileCzasu);
  Routine IntroductionOfVad();
  bool thirdRoundPairing();
  bool finalEntry();
  void personOut();
  void matchEndAfterIntro();
  void resetStandsAndLamps();
  void moveToMarker(SceneObject* object, SceneObject* marker);
  // texts
  void writeTexts(bool inEnglish);
  std::string say(const char* inEnglish, const char* inPolish) const {
    return SessionFlags::english ? inEnglish : inPolish;
  }
  std::string money(int amount) const;

  SongPack pack_;

 public:
  // ---- seats A / B / C on stage ------------------------------------------
  SceneObject *PersonA = nullptr, *PersonB = nullptr, *PersonC = nullptr;
  SceneObject *PresonAImage = nullptr, *PresonBImage = nullptr, *PresonCImage = nullptr;
  SceneObject *StanowiskoA = nullptr, *StanowiskoB = nullptr, *StanowiskoC = nullptr;
  SceneObject *StanowiskoGreenA = nullptr, *StanowiskoGreenB = nullptr, *StanowiskoGreenC = nullptr;
  SceneObject *LedA = nullptr, *LedB = nullptr, *LedC = nullptr;
  SceneObject *LedGreenA = nullptr, *LedGreenB = nullptr, *LedGreenC = nullptr;
  SceneObject *WiemA = nullptr, *WiemB = nullptr, *WiemC = nullptr, *Wiem2B = nullptr;
  SceneObject *WiemAImage = nullptr, *WiemBImage = nullptr, *WiemCImage = nullptr, *WiemB2Image = nullptr;
  SceneObject *PunktyA = nullptr, *PunktyB = nullptr, *PunktyC = nullptr;  // score labels
  int punktyA = 0, punktyB = 0, punktyC = 0;
  // The duel's places: person and stand markers left and right.
  SceneObject *LeftPersonMarker = nullptr, *LeftStandMarker = nullptr;
  SceneObject *RightPersonMarker = nullptr, *RightStandMarker = nullptr;

  // ---- player mode -------------------------------------------------------
  bool dwaGracze = false;
  bool trzejGracze = false;
  bool rundaTrzeciaDouble = false;  // a two-player match whose duel is person against computer
  SceneObject* Dont = nullptr;
  PosredniSkrypt* ps = nullptr;
  PosredniSkrypt noCarrier;  // a match started without the menu plays one player

  // ---- round counters ----------------------------------------------------
  int numerRundy = 3;  // replaced by 1 at match start
  int partOfRound = 0;

  // ---- lock-outs: seats barred from buzzing, per player mode -------------
  bool playerBan = false, botABan = false, botBBan = false;
  int playerABan = 0, playerBBan = 0, playerCBan = 0;
  bool playerA1Ban = false, playerB1Ban = false, botC1Ban = false;
  int INTplayerA1Ban = 0, INTplayerB1Ban = 0, INTbotC1Ban = 0;
  bool playerABan3 = false, playerBBan3 = false, playerCBan3 = false;
  int INTplayerABan3 = 0, INTplayerBBan3 = 0, INTplayerCBan3 = 0;

  // ---- duel and final entry ----------------------------------------------
  int punktyPlayerRundaTrzecia = 0, punktyBotRundaTrzecia = 0;
  int punktyPlayerA1RundaTrzecia = 0, punktyPlayerB1RundaTrzecia = 0;
  int whichPlayerFailed = 0;  // seat out before the duel: 1 = A, 2 = B, 3 = C
  int playerInFinal = 0;      // the finalist's seat when two people duelled
  bool playerFirst = false;
  bool ShowPkt3 = false;      // show the duel scores

  // ---- money and profile copies ------------------------------------------
  int moneyForTimeInt = 100;
  int finalCoins = 0;
  int sumaPieniendzy = 0;
  int all_players_money = 0;
  int fortuna = 0;
  int liczbaWygranych = 0;
  int liczbaGier = 0;
  float countLvl = 0.0f;

  // ---- sliding board -----------------------------------------------------
  SceneObject* TablicaImage = nullptr;  // the board that slides
  float StartTablicaPositionY = 0.0f;   // its resting height
  bool goDown = false, goUp = false;
  bool nextRound = true;  // the board may be opened for a choice
  bool playSong = false;  // play the current song once the board is back up
  SceneObject* NumerRundyImage = nullptr;
  SceneObject* WszystkoWTablicy = nullptr;  // the board's contents

  // ---- touch tracking ----------------------------------------------------
  Vec2 FirstPos, EndPos, CurrentPos;

  // ---- song catalogue and draws ------------------------------------------
  std::map<int, std::string> songName;    // catalogue index -> title
  std::map<int, std::string> singerName;  // catalogue index -> performer
  std::vector<Clip> Piosenka, PiosenkaPolska, PiosenkaAngielska;
  std::map<int, int> kolo_piosenka_nr;    // slot -> catalogue index
  std::deque<std::string> currentSong;    // titles drawn this round
  std::deque<std::string> allSongs;       // titles drawn this match
  std::vector<SceneObject*> Wykonawcy;    // the six disc captions
  std::array<std::string, 6> wykonawcyRunda{};  // round 3: performers kept back
  int wykonawca = 0;  // the current slot
  bool moneu = false; // the frame step keeps the money label up to date

  // ---- questions and answers ---------------------------------------------
  std::string odpowiedzPoprawna;     // the current title
  std::string odpowiedzDoSprawdzenia; // the typed answer under check
  int gracz = 0;  // the seat that buzzed: 1 = A, 2 = B, 3 = C, 9 = nobody
  bool koniecCzasu = false;  // the answer time has run out
  bool playerGood = false;   // the last answer by a person was right
  bool green = false;        // the question was won: the title is revealed green
  bool discTakenThisOpening = false;  // a disc counts once per opening of the board
  std::array<bool, 7> button{};  // the final's number being played, 1 .. 7 at 0 .. 6
  bool odpArunda = true, odpCrunda = true, letDo = true, pier = true;
  bool clickedButton = false, botCzasMoney = false, BotOdpowiada = false;
  int whichCzasomierz = 0;  // 1 or 2: which countdown display shows
  int badLetter = 0;
  SceneObject* Instrukcja = nullptr;
  SceneObject* Instrukcja2 = nullptr;
  SceneObject* MoneyForTimeText = nullptr;
  SceneObject* MoneyImage = nullptr;  // the money picture
  SceneObject *Odl1 = nullptr, *Odl2 = nullptr;
  SceneObject* InstrukcjaPanel = nullptr;   // the instruction panel
  SceneObject* OdliczaniePanel = nullptr;   // the countdown panel
  SceneObject *Odliczanie = nullptr, *OdliczanieYY = nullptr, *Odliczanie2 = nullptr, *OdliczanieE1 = nullptr;
  SceneObject *Odpowiedz = nullptr, *Odpowiedz2 = nullptr;  // the typed answers
  SceneObject *WpiszNazwe = nullptr;        // the answer panel of rounds 1 to 3
  SceneObject* FinalPoints = nullptr;
  std::vector<SceneObject*> DyskaButtons;  // DyskaAButton .. DyskaFButton
  std::vector<SceneObject*> DyskImages;    // DyskAImage .. DyskFImage
  SceneObject *WiemButton = nullptr, *Wiem2Button = nullptr;
  SceneObject *WiemButtonImage = nullptr, *Wiem2ButtonImage = nullptr;
  SceneObject *WpisywanieDoPola = nullptr, *WpisywanieDoPola2 = nullptr;  // the answer fields

  // ---- final -------------------------------------------------------------
  int czasWfinale = 30;  // the listening bank in seconds
  bool secondChance = true;
  SceneObject *Bok = nullptr, *StanowiskoFinal = nullptr, *StanowiskoFinalA = nullptr;
  SceneObject *PresonFinal = nullptr, *PersonFinal = nullptr, *PersonFinalImage = nullptr;
  SceneObject *TablicaFinal = nullptr, *TylShow = nullptr, *Tyl = nullptr, *WiemFinal = nullptr;
  SceneObject *WpiszNazwe2 = nullptr, *Reflektor = nullptr, *Next = nullptr, *NextLed = nullptr;
  std::vector<SceneObject*> spodnie;  // a finalist's lower body per seat
  std::vector<SceneObject*> FinalNumbers;       // numer1 .. numer7
  std::vector<SceneObject*> FinalNumberButtons; // numer1Button .. numer7Button
  std::vector<SceneObject*> FinalNumberImages;  // numer1Image .. numer7Image
  SceneObject *WinGame = nullptr, *KtoWygral = nullptr, *IlePieniendzyNaKoniec = nullptr;
  SceneObject *WygranaCzyNie = nullptr, *wygranaVad = nullptr, *tablicaVad = nullptr;
  SceneObject* OdliczanieE2 = nullptr;  // the duel's listening countdown

  // ---- sounds ------------------------------------------------------------
  Clip ClickedSound, RundaSound;
  std::array<Clip, 2> Reakcja;    // 0 right, 1 wrong or time-out
  std::array<Clip, 2> WinOrLose;  // 0 win, 1 loss

  // ---- ads ---------------------------------------------------------------
  std::unique_ptr<InterstitialAd> interstitial1, interstitial2, interstitial3;
  std::unique_ptr<RewardedAd> rewardedAd;
};

}  // namespace quiz
