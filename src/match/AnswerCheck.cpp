// The check button: the typed title judged, and everything that follows from
// the verdict in every round and player mode.
#include "match/AnswerMatching.h"
#include "match/MainMenager.h"
#include "session/PreferenceKeys.h"

namespace quiz {

// Leaves the count in badLetter as well as returning the verdict: 2 bad positions pass, 3 do not.
// Without a known device language the Polish rules apply.
bool MainMenager::CheckCountOfBadLetters() {
  badLetter = countBadLetters(odpowiedzDoSprawdzenia, odpowiedzPoprawna,
                              services_.locale.language().value_or("pl"));
  return badLetter < kBadLettersAccepted;
}

// Judges the typed title once and branches on the verdict, then on the round in numerRundy, then
// on the player mode. The right-answer branch returns on its own, so everything after it deals
// with wrong answers. odpowiedzPoprawna must already hold the title of the song in play.
void MainMenager::CheckAnserw() {
  // Prelude
  BotOdpowiada = false;
  letDo = false;
  if (dwaGracze || trzejGracze) {
    // Stopped before the verdict, so that these routines do not run on beside the ones started
    // below.
    for (const char* routine : {"Czasomierz", "FirstRoundBot", "PlayerAnswerTimeDouble", "TimeAfterBot"})
      routines_.stop(routine);
  } else {
    for (const char* routine : {"FirstRoundBot", "PlayerAnswerTime", "TimeAfterBot"}) routines_.stop(routine);
  }
  // Round 4 has its own input field. The text must be stored before CheckCountOfBadLetters, which
  // reads it from this member.
  odpowiedzDoSprawdzenia = (numerRundy == 4 ? Odpowiedz2 : Odpowiedz)->text();
  Wiem2Button->button->enabled = false;
  const bool right = CheckCountOfBadLetters();

  if (right) {
    countLvl += 0.01f;
    // Saved at once, so the progress does not depend on how the match ends.
    services_.prefs.setFloat(prefkey::lvl, countLvl);
    badLetter = 0;
    services_.audio.playOneShot(Reakcja[0]);
    if (numerRundy == 1 || numerRundy == 2) {
      routines_.stop(dwaGracze || trzejGracze ? "PlayerAnswerTimeDouble" : "PlayerAnswerTime");
      routines_.stop("TimeAfterBot");
      BotOdpowiada = false;
      green = true;
      if (dwaGracze || trzejGracze) {
        Przyznajpunkty(gracz, numerRundy);
        PunktyB->label->text = std::to_string(punktyB);
        PunktyA->label->text = std::to_string(punktyA);
        PunktyC->label->text = std::to_string(punktyC);
      } else {
        // A single player always has number 2, so only the B label needs refreshing.
        Przyznajpunkty(2, numerRundy);
        PunktyB->label->text = std::to_string(punktyB);
      }
      routines_.start("ClickedButtonBool");
      playerGood = true;
      if (trzejGracze) lightNormal(gracz);
      else if (!dwaGracze) lightNormal(2);
      routines_.start("NextQuestion");
    } else if (numerRundy == 3) {
      if (dwaGracze || trzejGracze) {
        // playerFirst tells whose answer this is: false credits B1 and passes 1, true credits A1
        // and passes 2. The first argument of CheckPointsDouble is false for a right answer and
        // true for a wrong one.
        if (!playerFirst) {
          punktyPlayerB1RundaTrzecia += 200;
          routines_.start("CheckPointsDouble", CheckPointsDouble(false, 1));
        } else {
          punktyPlayerA1RundaTrzecia += 200;
          routines_.start("CheckPointsDouble", CheckPointsDouble(false, 2));
        }
      } else {
        punktyPlayerRundaTrzecia += 200;
        lightGood(rundaTrzeciaDouble ? 1 : 2);
        routines_.start("CheckPoints", CheckPoints(false));
      }
    } else if (numerRundy == 4) {
      rightAnswerFinal();
    }
    return;
  }

  // Wrong: after the answer time has run out nothing more happens.
  if (koniecCzasu) return;
  // Reached only while the answer time was still running; the routines and the check button were
  // already stopped above in either case.
  services_.audio.playOneShot(Reakcja[1]);
  if (numerRundy == 4) {
    // A wrong title in the final starts the lost game directly, with no further try.
    routines_.start("LostGameFinal");
  } else if (numerRundy == 3) {
    playerGood = false;
    WpiszNazwe->shown = false;
    InstrukcjaPanel->shown = true;
    WiemB->button->enabled = false;
    Wiem2B->button->enabled = false;
    clickedButton = false;
    BotOdpowiada = false;
    if (dwaGracze || trzejGracze) {
      // A miss in round 3 pays the other side: with playerFirst false the 200 points go to A1,
      // where a right answer would have given them to B1.
      if (!playerFirst) {
        punktyPlayerA1RundaTrzecia += 200;
        routines_.start("CheckPointsDouble", CheckPointsDouble(true, 1));
      } else {
        punktyPlayerB1RundaTrzecia += 200;
        routines_.start("CheckPointsDouble", CheckPointsDouble(true, 2));
      }
    } else {
      // Against the bot the same rule holds, so the player's miss is worth 200 to the bot.
      punktyBotRundaTrzecia += 200;
      lightBad(rundaTrzeciaDouble ? 1 : 2);
      routines_.start("CheckPoints", CheckPoints(true));
    }
  } else if (numerRundy == 1 || numerRundy == 2) {
    // trzejGracze is tested first, so the three-player rules win should both flags be set.
    if (trzejGracze) wrongAnswerThreePlayers();
    else if (dwaGracze) wrongAnswerTwoPlayers();
    else wrongAnswerSinglePlayer();
  }
}

// Closes the chosen number in the final and decides whether the game is won. The red colour of a
// number's image is the record that it is solved, so the painting must come before the scan at the
// end.
void MainMenager::rightAnswerFinal() {
  routines_.stop(dwaGracze ? "PlayerAnswerTimeDouble" : "PlayerAnswerTime");
  routines_.stop("TimeAfterBot");
  routines_.stop("Czasomierz");
  for (int number = 0; number < 7; ++number)
    if (button[number]) {
      FinalNumberButtons[number]->button->enabled = false;
      FinalNumberImages[number]->image->color = kRed;
      button[number] = false;
    }
  partOfRound = 0;
  BotOdpowiada = false;
  green = true;
  Przyznajpunkty(dwaGracze || trzejGracze ? gracz : 2, 4);
  PunktyB->label->text = std::to_string(punktyB);
  routines_.start("ClickedButtonBool");
  playerGood = true;
  lightNormal(2);
  bool allSolved = true;
  // Stops at the first number that is not red. Only seven red ones start WinGameFinal; with six,
  // the next question follows.
  for (int number = 6; number >= 0 && allSolved; --number)
    allSolved = FinalNumberImages[number]->image->color == kRed;
  routines_.start(allSolved ? "WinGameFinal" : "NextQuestionRounFour");
}

void MainMenager::wrongAnswerThreePlayers() {
  // Slot 0 is a filler, so that gracz, which runs from 1 to 3, can be used as the index directly.
  bool* bans[] = {nullptr, &playerABan3, &playerBBan3, &playerCBan3};
  SceneObject* buzzers[] = {nullptr, WiemA, WiemB, WiemC};
  // Taken before this player's own ban is set below, so it covers earlier misses only.
  const bool allOut = playerABan3 && playerBBan3 && playerCBan3;
  if (!allOut) PlaySong(0);
  playerGood = false;
  WpiszNazwe->shown = false;
  InstrukcjaPanel->shown = true;
  if (!allOut) Instrukcja->label->text = currentPerformer();
  lightBad(gracz);
  // Must precede the loop below, which turns WiemB on again when player 1 or 3 missed and player 2
  // is still in.
  WiemB->button->enabled = false;
  Wiem2B->button->enabled = false;
  if (gracz >= 1 && gracz <= 3) {
    buzzers[gracz]->button->enabled = false;
    // Only players without a ban get their buzzer back: if 1 is banned and 2 misses now, only
    // WiemC comes on.
    for (int other = 1; other <= 3; ++other)
      if (other != gracz && !*bans[other]) buzzers[other]->button->enabled = true;
  }
  clickedButton = false;
  routines_.start("MoneyForTime");
  BotOdpowiada = false;
  if (gracz >= 1 && gracz <= 3) *bans[gracz] = true;
  // Checked after the new ban, so the third miss moves on to the next question.
  if (playerABan3 && playerBBan3 && playerCBan3) routines_.start("NextQuestion");
}

void MainMenager::wrongAnswerTwoPlayers() {
  if (!(playerA1Ban && botC1Ban)) PlaySong(0);
  playerGood = false;
  WpiszNazwe->shown = false;
  InstrukcjaPanel->shown = true;
  Instrukcja->label->text = playerA1Ban && playerB1Ban
                                ? say("Waiting for the opponent's answer", "Czekanie na odpowiedź przeciwnika")
                                : currentPerformer();
  lightBad(gracz);
  WiemB->button->enabled = false;
  Wiem2B->button->enabled = false;
  // The two players are numbers 1 and 3, with the buzzers WiemA and WiemC. The one who missed
  // loses the buzzer and the other gets it back unless already banned.
  if (gracz == 1) {
    WiemA->button->enabled = false;
    if (!playerB1Ban) WiemC->button->enabled = true;
  } else if (gracz == 3) {
    WiemC->button->enabled = false;
    if (!playerA1Ban) WiemA->button->enabled = true;
  }
  clickedButton = false;
  routines_.start("MoneyForTime");
  BotOdpowiada = false;
  if (gracz == 1) playerA1Ban = true;
  if (gracz == 3) playerB1Ban = true;
  // The question ends only when both players and the bot are out; until then WhichBotAnswer
  // carries on.
  if (playerA1Ban && playerB1Ban && botC1Ban) routines_.start("NextQuestion");
  else WhichBotAnswer();
}

void MainMenager::wrongAnswerSinglePlayer() {
  // The song plays again only while at least one bot can still answer.
  if (!(botABan && botBBan)) PlaySong(0);
  playerGood = false;
  WpiszNazwe->shown = false;
  InstrukcjaPanel->shown = true;
  Instrukcja->label->text = say("Waiting for others' answers...", "Czekanie na odpowiedzi graczy...");
  WiemB->button->enabled = false;
  Wiem2B->button->enabled = false;
  clickedButton = false;
  routines_.start("MoneyForTime");
  BotOdpowiada = false;
  // The player has one try per question: after a miss the bots carry on, or the next question
  // starts if both are already out.
  playerBan = true;
  if (botBBan && botABan) routines_.start("NextQuestion");
  else WhichBotAnswer();
  lightBad(2);
}

}  // namespace quiz
