// The seats' "I know" buzzers, the 20 seconds to answer, and the countdowns.
#include "match/MainMenager.h"

namespace quiz {

void MainMenager::APlayerWiemClicked() { buzz(1); }
void MainMenager::BPlayerWiemClicked() { buzz(2); }
void MainMenager::CPlayerWiemClicked() { buzz(3); }

// Common path of the three buzzers. It freezes the question, swaps the instruction for the answer
// panels and starts the timer of the player mode. The seat must be 1 to 3, because it indexes an
// array whose entry 0 is null.
void MainMenager::buzz(int seat) {
  SceneObject* own[] = {nullptr, WiemA, WiemB, WiemC};
  // 1 to 4
  gracz = seat;
  Odpowiedz->label->text = say("Here type the song name", "Wpisz tutaj tytuł piosenki");
  WiemButton->button->enabled = false;
  WiemButtonImage->image->sprite = "wimeButtonRed";
  if (numerRundy == 4) routines_.stop("OdliczanieFinalRound");
  // 5, 6
  clickedButton = true;
  own[seat]->button->enabled = false;
  Wiem2B->button->enabled = false;
  if (dwaGracze || trzejGracze)
    for (SceneObject* buzzer : {WiemA, WiemB, WiemC}) buzzer->button->enabled = false;
  // Keeps WhichBotAnswer from scheduling a single-player opponent while the person types; the
  // time-out lowers it again.
  BotOdpowiada = true;
  // 7: the last-chance countdown disappears
  routines_.stop("CzasomierzE");
  OdliczaniePanel->shown = false;
  // Stopping CzasomierzE cuts it off before its own last line, which would have blanked this
  // label.
  OdliczanieE1->label->text = "";
  // 8
  if (dwaGracze || trzejGracze) routines_.start("PlayerAnswerTimeDouble", seat);
  else routines_.start("PlayerAnswerTime");
  // 9 to 11
  InstrukcjaPanel->shown = false;
  Instrukcja2->shown = false;
  WpiszNazwe->shown = true;
  WpiszNazwe2->shown = true;
  lightGood(seat);
  services_.audio.stopAll();
}

// Opens the final's answer phase for both answer timers, which then wait the 20 seconds
// themselves. Locking comes first, since ButtonEnabled2 unlocks the button again after five
// seconds.
void MainMenager::openFinalAnswer() {
  lockAnswerButtons();
  routines_.start("Czasomierz", Czasomierz(20, 9));
  routines_.start("ButtonEnabled2");
}

// The answer time of `seat` has run out, in rounds 1 to 3.
void MainMenager::announceTimeOut(int seat) {
  WpiszNazwe->shown = false;
  InstrukcjaPanel->shown = true;
  services_.audio.playOneShot(Reakcja[1]);
  Instrukcja->label->text = say("You've run out of time", "Koniec czasu");
  lockAnswerButtons();
  playerGood = false;
  // Stays red after this method returns; the calling timer waits 1.5 seconds and sets it back to
  // white.
  Instrukcja->label->color = kRed;
  lightBad(seat);
}

// The answer window of the single player at seat B. Running to its end means the time is up, so
// whatever settles the answer earlier has to stop this routine by name.
Routine MainMenager::PlayerAnswerTime() {
  if (numerRundy == 4) {
    openFinalAnswer();
    co_await seconds(20.0);
    // Goes on under this routine's name, so that its stops still reach it.
    routines_.start("PlayerAnswerTime", finalTimeOut());
    co_return;
  }
  // A computer still in its wait, or the ten-second countdown, would otherwise end the question
  // while the person is typing.
  routines_.stop("FirstRoundBot");
  routines_.stop("TimeAfterBot");
  routines_.start("Czasomierz", Czasomierz(20, 9));
  routines_.start("ButtonEnabled");
  co_await seconds(20.0);
  // Time-out of seat B.
  koniecCzasu = true;
  if (botABan && botBBan) services_.audio.stopAll();
  else PlaySong(0);
  announceTimeOut(2);
  co_await seconds(1.5);
  Instrukcja->label->color = kWhite;
  Instrukcja->label->text = say("Waiting for others' answers...", "Czekanie na odpowiedzi graczy...");
  WiemB->button->enabled = false;
  Wiem2B->button->enabled = false;
  // With the flag still up, the restarted MoneyForTime would end at its first test and a computer
  // would give up after its wait.
  clickedButton = false;
  routines_.start("MoneyForTime");
  playerBan = true;
  // Set by buzz; WhichBotAnswer below would return at once if it were still true.
  BotOdpowiada = false;
  if (botABan && botBBan) routines_.start("NextQuestion");
  else if (letDo) WhichBotAnswer();
}

// The answer window when two or three people play. After a time-out it locks the seat out, gives
// the buzzers to those still free and decides who or what carries the question on.
Routine MainMenager::PlayerAnswerTimeDouble(int seat) {
  if (numerRundy == 4) {
    openFinalAnswer();
    co_await seconds(20.0);
    routines_.start("PlayerAnswerTimeDouble", finalTimeOut());
    co_return;
  }
  // Swaps the two countdown displays at each buzz: 1 becomes 2 and 2 becomes 1, while any other
  // value stays. frame() shows the matching display and Czasomierz writes into it.
  if (whichCzasomierz == 2) whichCzasomierz = 1;
  else if (whichCzasomierz == 1) whichCzasomierz = 2;
  routines_.stop("FirstRoundBot");
  routines_.stop("TimeAfterBot");
  routines_.start("Czasomierz", Czasomierz(20, whichCzasomierz));
  routines_.start("ButtonEnabled");
  co_await seconds(20.0);
  // 1, 2: the tests come before this seat is locked out
  koniecCzasu = true;
  const bool nobodyLeft = trzejGracze ? (playerABan3 && playerBBan3 && playerCBan3) : (botABan && botBBan);
  if (nobodyLeft) services_.audio.stopAll();
  else PlaySong(0);
  announceTimeOut(seat);
  // 3, 4
  co_await seconds(1.5);
  Instrukcja->label->color = kWhite;
  if (trzejGracze) {
    if (!playerABan3 || !playerBBan3 || !playerCBan3) Instrukcja->label->text = currentPerformer();
  } else if (!playerA1Ban || !playerB1Ban) {
    Instrukcja->label->text = currentPerformer();
  } else {
    Instrukcja->label->text = say("Waiting for the opponent's answer", "Czeanie na odpowiedź przeciwnika");
  }
  // 5: lock the seat out and hand the buzzers over
  if (trzejGracze) {
    bool* bans[] = {nullptr, &playerABan3, &playerBBan3, &playerCBan3};
    SceneObject* buzzers[] = {nullptr, WiemA, WiemB, WiemC};
    buzzers[seat]->button->enabled = false;
    *bans[seat] = true;
    // Only seats not yet locked out get their buzzer back. If seat 2 runs out of time and seat 3
    // is already barred, WiemA alone is enabled.
    for (int other = 1; other <= 3; ++other)
      if (other != seat && !*bans[other]) buzzers[other]->button->enabled = true;
  } else if (seat == 1) {
    WiemA->button->enabled = false;
    playerA1Ban = true;
    if (!playerB1Ban) WiemC->button->enabled = true;
  } else if (seat == 2) {
    WiemB->button->enabled = false;
  } else if (seat == 3) {
    WiemC->button->enabled = false;
    playerB1Ban = true;
    if (!playerA1Ban) WiemA->button->enabled = true;
  }
  // 6, 7
  Wiem2B->button->enabled = false;
  clickedButton = false;
  routines_.start("MoneyForTime");
  BotOdpowiada = false;
  if (trzejGracze) {
    // While somebody is still free nothing is started here: with three people MoneyForTime closes
    // the question itself once the prize reaches its limit.
    if (playerABan3 && playerBBan3 && playerCBan3) routines_.start("NextQuestion");
  } else if (!botC1Ban && letDo) {
    // The free person's buzzer is already enabled, so they can still buzz during the computer's
    // wait.
    WhichBotAnswer();
  } else if (playerA1Ban && playerB1Ban) {
    routines_.start("NextQuestion");
  } else {
    // The other person is still free but nothing would end the question:
    // they get the last ten seconds, as on the other two-player paths.
    routines_.start("TimeAfterBot");
  }
}

// The final's time-out: the message, the title, the message again, then the
// match ends as lost, without a second chance.
Routine MainMenager::finalTimeOut() {
  // Runs under the name of the answer timer that started it, so stopping that timer also cancels
  // this sequence. The three pauses make 4.5 seconds before the ending.
  WpiszNazwe2->shown = false;
  WpiszNazwe->shown = false;
  Instrukcja2->shown = true;
  InstrukcjaPanel->shown = true;
  koniecCzasu = true;
  services_.audio.playOneShot(Reakcja[1]);
  Instrukcja2->label->text = say("You've run out of time", "Koniec czasu");
  playerGood = false;
  Instrukcja2->label->color = kRed;
  lightBad(2);
  co_await seconds(1.5);
  Instrukcja2->label->text = odpowiedzPoprawna;
  co_await seconds(1.5);
  Instrukcja2->label->text = say("You've run out of time", "Koniec czasu");
  co_await seconds(1.5);
  lostFinalEnding();
}

// Only displays the time; the answer timers enforce the limit. In round 4 both arguments are
// ignored and the count starts at 20. Elsewhere, which matters just for two or three people in
// rounds 1 and 2.
Routine MainMenager::Czasomierz(int ileCzasu, int which) {
  if (numerRundy == 4) {
    // A right answer writes "0", which ends the count at its next step.
    for (int i = 20; i >= 0 && Odliczanie2->text() != "0"; --i) {
      Odliczanie2->label->text = std::to_string(i);
      co_await seconds(1.0);
    }
    co_return;
  }
  // From 20, the label shows 20 at once and 0 after twenty seconds, the moment the answer timer
  // runs out.
  for (int i = ileCzasu; i >= 0; --i) {
    const std::string number = std::to_string(i);
    // Round 3 writes all three labels, so the number is right whichever display is visible.
    if (numerRundy == 3) {
      Odliczanie->label->text = OdliczanieYY->label->text = Odliczanie2->label->text = number;
    } else if (!dwaGracze && !trzejGracze) {
      Odliczanie->label->text = number;
    } else if (which == 1) {
      Odliczanie->label->text = number;
    } else if (which == 2) {
      OdliczanieYY->label->text = number;
    }
    co_await seconds(1.0);
  }
}

// From 10, the label shows 10 at once, 1 after nine seconds and nothing after ten. The panel
// itself stays shown at the end.
Routine MainMenager::CzasomierzE(int ileCzasu) {
  OdliczaniePanel->shown = true;
  for (int i = ileCzasu; i >= 1; --i) {
    OdliczanieE1->label->text = std::to_string(i);
    co_await seconds(1.0);
  }
  OdliczanieE1->label->text = "";
}

Routine MainMenager::ClickedButtonBool() {
  co_await seconds(6.0);
  // Until this point the raised flag stops the moving prize and makes a waiting computer give up.
  clickedButton = false;
}

}  // namespace quiz
