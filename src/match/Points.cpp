// Points for right answers, the announcements of the duel, and the
// elimination screen of a person who is out before the final.
#include "match/MainMenager.h"

namespace quiz {

namespace {
// Pays for right answers and tells the players how each answer in the duel turned out. CheckPoints
// serves a person against the computer and CheckPointsDouble two persons. Both are coroutines that
// only read the duel scores, so the caller must have added the points before starting them. Each
// reveals the answer, announces the result with pauses, and then either sets nextRound for another
// song or, once a score equals the target, raises numerRundy and leaves the duel. Only CheckPoints
// can end in the elimination screen.
constexpr int kDuelTarget = 600;
// Added once per right answer, so seven of them make 1750.
constexpr int kFinalSongPrize = 250;
}  // namespace

// Players 1, 2 and 3 are seats A, B and C, and any other number adds nothing. The amount is
// moneyForTimeInt as it stands at the call, so it must not be reset before. The score labels are
// not written here in rounds 1 to 3.
void MainMenager::Przyznajpunkty(int player, int runda) {
  if (runda >= 1 && runda <= 3) {
    if (player == 1) punktyA += moneyForTimeInt;
    if (player == 2) punktyB += moneyForTimeInt;
    if (player == 3) punktyC += moneyForTimeInt;
  } else if (runda == 4) {
    Odliczanie2->label->text = "0";  // ends the final's answer countdown
    // The prize is fixed, whoever the player is: 500 becomes 750, and the label follows at once.
    finalCoins += kFinalSongPrize;
    FinalPoints->label->text = std::to_string(finalCoins);
  }
}

void MainMenager::revealDuelAnswer(bool botDobrze) {
  // The timers are stopped before anything is shown, so that none of them runs on during the
  // announcement.
  for (const char* routine : {"PlayerAnswerTime2", "PlayerAnswerTime2Double", "Czasomierz"}) routines_.stop(routine);
  WpiszNazwe->shown = false;
  InstrukcjaPanel->shown = true;
  Instrukcja->label->text = odpowiedzPoprawna;
  // Red means that the person who answered, or the person facing the computer, gets nothing. The
  // callers set the label back to white after the first pause.
  Instrukcja->label->color = botDobrze ? kRed : kGreen;
}

void MainMenager::clearAfterAnnouncement() {
  // All three seats are reset, so the caller needn't know which one was lit.
  for (int seat = 1; seat <= 3; ++seat) lightNormal(seat);
  WpisywanieDoPola->input->text = "";
  OdliczanieE1->label->text = "";
}

void MainMenager::showDuelScores() {
  const std::string person = std::to_string(punktyPlayerRundaTrzecia);
  const std::string computer = std::to_string(punktyBotRundaTrzecia);
  // The flag tells which side of the stage the person is on. With 400 for the person and 200 for
  // the computer, B shows 400 and the outer seats 200, and with the flag set it is the other way
  // round.
  if (rundaTrzeciaDouble) {
    PunktyA->label->text = PunktyC->label->text = person;
    PunktyB->label->text = computer;
  } else {
    PunktyB->label->text = person;
    PunktyA->label->text = PunktyC->label->text = computer;
  }
}

// botDobrze says who gets the points, not who answered. The one who answered is the opponent if
// playerFirst is set and the person otherwise, so botDobrze without playerFirst means that the
// person was wrong.
Routine MainMenager::CheckPoints(bool botDobrze) {
  revealDuelAnswer(botDobrze);
  // The test is for equality, so a score has to land on 600 exactly. In the announced steps of 200
  // the third gain does so.
  const bool deciding = punktyBotRundaTrzecia == kDuelTarget || punktyPlayerRundaTrzecia == kDuelTarget;
  if (!deciding) {
    // In a deciding round the labels wait until the announcements are over, so the board doesn't
    // show 600 too early.
    green = true;
    showDuelScores();
  }
  co_await seconds(1.5);
  Instrukcja->label->color = kWhite;
  std::string verdict;
  if (botDobrze && playerFirst)
    verdict = say(deciding ? "The opponent answered correctly" : "The opponent answers correctly",
                  "Przeciwnik odpowiada prawidłowo");
  else if (botDobrze)
    verdict = say(deciding ? "Incorrect answer" : "You answer incorrectly", "Odpowiadasz błędnie");
  else if (playerFirst)
    verdict = say(deciding ? "The opponent answered incorrectly" : "The opponent answers incorrectly",
                  "Przeciwnik odpowiada błędnie");
  else
    verdict = say("You answer correctly", "Odpowiadasz prawidłowo");
  Instrukcja->label->text = verdict;
  co_await seconds(1.5);
  const std::string points = botDobrze ? say("The opponent gets 200 points", "Przeciwnik dostaje 200 punktów")
                                       : say("You get 200 points", "Dostajesz 200 punktów");
  if (!deciding) {
    Instrukcja->label->text = points;
    clearAfterAnnouncement();
    co_await seconds(2.0);
    Instrukcja->label->text = playerFirst ? say("Choose the song for yourself", "Wybierz piosenkę dla siebie")
                                          : say("Choose the song for the opponent", "Wybierz piosenkę dla przeciwnika");
    // Set last, after 5 seconds of announcements and with the next prompt already on screen, so
    // that the next round can't start under them.
    nextRound = true;
    co_return;
  }
  Instrukcja->label->text = points;
  co_await seconds(1.5);
  if (!botDobrze) {
    Instrukcja->label->text = say("You get to the final", "Dostajesz się do finału");
    co_await seconds(1.5);
  }
  showDuelScores();
  // Raised whoever has won. After a duel in round 3 it is 4, the round in which Przyznajpunkty
  // pays the fixed prize.
  ++numerRundy;
  routines_.stop(dwaGracze ? "PlayerAnswerTimeDouble" : "PlayerAnswerTime");
  routines_.stop("TimeAfterBot");
  lightNormal(2);
  playerBBan = 0;
  if (punktyPlayerRundaTrzecia == kDuelTarget) {
    ShowRoundNumber(numerRundy);
    co_return;
  }
  // Reached only when the computer has the 600 points.
  personOut();
  co_await seconds(1.5);
  eliminationScreen();
}

// No computer plays here: botDobrze means that the person who answered was wrong and the other one
// gets the points. The parameter gracz hides the member of the same name.
Routine MainMenager::CheckPointsDouble(bool botDobrze, int gracz) {
  revealDuelAnswer(botDobrze);
  // The answering person's seat after the pairing moved the duellists.
  const int seat = gracz == 1 ? ((whichPlayerFailed == 1 || whichPlayerFailed == 2) ? 3 : 2)
                              : ((whichPlayerFailed == 2 || whichPlayerFailed == 3) ? 1 : 2);
  if (botDobrze) lightBad(seat);
  else lightGood(seat);
  const bool deciding =
      punktyPlayerA1RundaTrzecia == kDuelTarget || punktyPlayerB1RundaTrzecia == kDuelTarget;
  if (!deciding) {
    green = true;
    PunktyA->label->text = std::to_string(punktyPlayerA1RundaTrzecia);
    PunktyC->label->text = std::to_string(punktyPlayerB1RundaTrzecia);
    PunktyB->label->text = std::to_string(punktyPlayerRundaTrzecia);
  }
  co_await seconds(1.5);
  Instrukcja->label->color = kWhite;
  Instrukcja->label->text = botDobrze ? say("You answer incorrectly", "Odpowiadasz błędnie")
                                      : say("You answer correctly", "Odpowiadasz prawidłowo");
  co_await seconds(1.5);
  // gracz 1 is on the right, so the left player gains when 1 is wrong (true == true) or when 2 is
  // right (false == false). The other two cases favour the right player.
  const bool leftGetsThem = botDobrze == (gracz == 1);
  if (!deciding) {
    if (botDobrze)
      Instrukcja->label->text = gracz == 1 ? say("The left player gets 200 points", "Lewy gracz dostaje 200 punktów")
                                           : say("The right player gets 200 ponints", "Prawy gracz dostaje 200 punktów");
    else
      Instrukcja->label->text = gracz == 1 ? say("The right player gets points", "Prawy gracz dostaje 200 punktów")
                                           : say("The left player gets points", "Lewy gracz dostaje 200 punktów");
    clearAfterAnnouncement();
    co_await seconds(2.0);
    Instrukcja->label->text = playerFirst ? say("Choice for the right player", "Wybór dla prawego gracza")
                                          : say("Choice for the left player", "Wybór dla lewego gracza");
    nextRound = true;
    co_return;
  }
  Instrukcja->label->text = leftGetsThem ? say("The left player gets 200 points", "Lewy gracz dostaje 200 punktów")
                                         : say("The right player gets 200 points", "Prawy gracz dostaje 200 punktów");
  co_await seconds(1.5);
  // The finalist is read from the scores, A1 being the left player and B1 the right.
  if (punktyPlayerA1RundaTrzecia == kDuelTarget)
    Instrukcja->label->text = say("The left player gets to the final", "Lewy gracz dostaje się do finału");
  else if (punktyPlayerB1RundaTrzecia == kDuelTarget)
    Instrukcja->label->text = say("The right player gets to the final", "Prawy gracz dostaje się do finału");
  PunktyA->label->text = std::to_string(punktyPlayerA1RundaTrzecia);
  PunktyC->label->text = std::to_string(punktyPlayerB1RundaTrzecia);
  ++numerRundy;
  routines_.stop(dwaGracze ? "PlayerAnswerTimeDouble" : "PlayerAnswerTime");
  routines_.stop("TimeAfterBot");
  lightNormal(1);
  lightNormal(3);
  playerBBan = 0;
  // Both duellists are persons, so one of them is through to the next round whatever the outcome,
  // and no elimination screen is needed.
  ShowRoundNumber(numerRundy);
}

void MainMenager::eliminationScreen() {
  Tyl->shown = false;
  // The amount is stored before payAndShowTheEnd, which takes no argument and comes last, once the
  // contestants are hidden.
  sumaPieniendzy = winningsOfTheOut();
  showFinalBuzzerLocked();
  hideContestants(true);
  Bok->shown = false;
  payAndShowTheEnd();
}

}  // namespace quiz
