// The round picture and intro, the pairing before the duel, the entry to the
// final, and the end of a match whose person is out at one of them.
#include "match/DuelPairing.h"
#include "match/MainMenager.h"

namespace quiz {

void MainMenager::resetStandsAndLamps() {
  for (SceneObject* stand : {StanowiskoGreenA, StanowiskoGreenB, StanowiskoGreenC}) stand->image->sprite = "normalAnserw";
  for (SceneObject* lamp : {LedGreenA, LedGreenB, LedGreenC}) lamp->image->sprite = "normalAnserwLed";
}

// The picture follows numerRundy, while the argument is handed on to ZjazdRundy, so callers pass
// numerRundy itself to keep the two in step. Any round outside 1 to 4 returns with the discs
// disabled and no intro started.
void MainMenager::ShowRoundNumber(int runda) {
  resetStandsAndLamps();
  for (SceneObject* disc : DyskaButtons) disc->button->enabled = false;
  switch (numerRundy) {
    case 1:
      NumerRundyImage->image->sprite = "firstRound";
      break;
    case 2:
      NumerRundyImage->image->sprite = "secondRound";
      break;
    case 3:
      NumerRundyImage->image->sprite = "thirdRound";
      break;
    case 4:
      FourthRoundRandom(0);
      NumerRundyImage->image->sprite = "fourthRound";
      break;
    default:
      return;  // no intro
  }
  routines_.start("ZjazdRundy", ZjazdRundy(runda));
}

Routine MainMenager::ZjazdRundy(int runda) {
  // 1: every lock-out of every mode ends, every stand and lamp is normal
  for (int mode = 1; mode <= 3; ++mode) releaseAllLockOuts(mode);
  // Rounds 2 to 4 spend 3.0 seconds here, with the round's own ad call halfway; round 1 goes
  // straight to the picture.
  if (runda >= 2 && runda <= 4) {
    co_await seconds(1.5);
    // 2
    Instrukcja->label->color = kWhite;
    Instrukcja->label->text = say("Next round in a moment", "Za chwilę kolejna runda");
    if (runda == 2) showInterstitialAd1();
    if (runda == 3) showInterstitialAd2();
    if (runda == 4) showInterstitialAd3();
    co_await seconds(1.5);
  }
  // 3
  Instrukcja2->label->text = say("Choose the number", "Wybierz numer");
  badLetter = 0;
  WiemButton->button->enabled = false;
  Wiem2Button->button->enabled = false;
  WiemButtonImage->image->sprite = "wimeButtonRed";
  Wiem2ButtonImage->image->sprite = "wimeButtonRed";
  WszystkoWTablicy->shown = false;
  NumerRundyImage->shown = true;
  // goDown stays set for the length of RundaSound; step 4 then clears it before setting goUp, so
  // the two are not left set together.
  goDown = true;
  services_.audio.playOneShot(RundaSound);
  co_await clipLength(services_.audio.length(RundaSound));
  // 4
  Instrukcja->label->color = kWhite;
  for (SceneObject* disc : DyskaButtons) disc->button->enabled = true;
  goDown = false;
  goUp = true;
  bool personIsOut = false;
  switch (runda) {
    case 1:
      SecondRoundRandom();
      co_return;
    case 2:
      FirstRounRandom();
      co_return;
    case 3:
      personIsOut = !thirdRoundPairing();
      break;
    case 4:
      personIsOut = !finalEntry();
      break;
    default:
      co_return;
  }
  // Rounds 3 and 4 come here with the result of their entry check. When it let the person through,
  // the intro is over; otherwise the match ends below.
  if (!personIsOut) co_return;
  // 5
  personOut();
  co_await seconds(1.5);
  matchEndAfterIntro();
}

// Adds the world-space gap to position instead of assigning the target, so position needn't be a
// world coordinate. With position.x 10, world x 40 and a marker at world x 100, position.x becomes
// 70.
void MainMenager::moveToMarker(SceneObject* object, SceneObject* marker) {
  const Vec2 target = marker->worldPosition();
  const Vec2 now = object->worldPosition();
  object->position.x += target.x - now.x;
  object->position.y += target.y - now.y;
}

// Returns false when the person is out of the game.
bool MainMenager::thirdRoundPairing() {
  ShowPkt3 = true;
  nextRound = true;
  WiemB->shown = false;
  Wiem2B->shown = false;
  if (dwaGracze || trzejGracze) {
    WiemA->shown = false;
    WiemC->shown = false;
  }
  ThirdRoundRandom();
  // trzejGracze is tested first, so when both flags are set the mode is Three, not Two.
  const pairing::Mode mode = trzejGracze ? pairing::Mode::Three : dwaGracze ? pairing::Mode::Two : pairing::Mode::Single;
  const pairing::Outcome outcome = pairing::decide(mode, punktyA, punktyB, punktyC);
  if (outcome.personOut) return false;
  // Seats are numbered from 1, so slot 0 is a filler. The out, left and right seats must lie in 1
  // to 3, because the null in slot 0 would be dereferenced.
  SceneObject* persons[] = {nullptr, PersonA, PersonB, PersonC};
  SceneObject* stands[] = {nullptr, StanowiskoA, StanowiskoB, StanowiskoC};
  const int points[] = {0, punktyA, punktyB, punktyC};
  persons[outcome.out]->shown = false;
  stands[outcome.out]->shown = false;
  whichPlayerFailed = outcome.out;
  moveToMarker(persons[outcome.left], LeftPersonMarker);
  moveToMarker(stands[outcome.left], LeftStandMarker);
  moveToMarker(persons[outcome.right], RightPersonMarker);
  moveToMarker(stands[outcome.right], RightStandMarker);
  // finalEntry reads both flags later: with dwaGracze cleared and trzejGracze unset it skips its
  // rule 1, and rundaTrzeciaDouble makes rule 2 choose the picture between seats 1 and 3.
  if (outcome.duelFlag) {
    dwaGracze = false;
    rundaTrzeciaDouble = true;
  }
  // The argument is true just when the left seat is strictly ahead: 300 to 200 gives true, 200 to
  // 200 gives false.
  BeginThirdRound(points[outcome.left] > points[outcome.right]);
  return true;
}

// Returns false when nobody reaches the final.
bool MainMenager::finalEntry() {
  Instrukcja2->shown = true;
  Instrukcja2->label->text = say("Choose the number", "Wybierz numer");
  showFinalBuzzerLocked();
  Bok->shown = true;
  hideContestants(true);
  SceneObject* personImages[] = {PresonAImage, PresonBImage, PresonCImage};
  // Takes a seat from 1 to 3 and subtracts one for the zero-based arrays.
  auto takePicture = [&](int seat) {
    PersonFinalImage->image->sprite = personImages[seat - 1]->image->sprite;
    spodnie[seat - 1]->shown = true;
  };
  bool chosenByRuleOne = false;
  bool finalist = false;
  // Rule 1: a duel of two people
  if (dwaGracze || trzejGracze) {
    int seat = 0;
    // The duel scores belong to the left and right places, not to fixed seats, so the seat that
    // dropped out decides who won. With seat 1 out the pair is 2 and 3, and a win for the A1 score
    // means seat 2; with seat 3 out a win for B1 also means seat 2. Equal scores leave seat at 0
    // and pass the decision to rule 2.
    if (punktyPlayerA1RundaTrzecia > punktyPlayerB1RundaTrzecia) seat = whichPlayerFailed == 1 ? 2 : 1;
    else if (punktyPlayerB1RundaTrzecia > punktyPlayerA1RundaTrzecia) seat = whichPlayerFailed == 3 ? 2 : 3;
    if (seat != 0) {
      playerInFinal = seat;
      takePicture(seat);
      chosenByRuleOne = finalist = true;
    }
  }
  // Rule 2: person against computer, and a tie of rule 1
  if (!finalist) {
    // A tie goes to the computer: 200 against 200 returns false, and ZjazdRundy then ends the
    // match.
    if (punktyBotRundaTrzecia >= punktyPlayerRundaTrzecia) return false;
    finalist = true;
    if (rundaTrzeciaDouble) {
      if (punktyA > punktyC) takePicture(1);
      else if (punktyC > punktyA) takePicture(3);
    } else {
      takePicture(2);
    }
  }
  // Rule 3
  for (SceneObject* object : {StanowiskoFinal, PresonFinal, TylShow, WiemFinal}) object->shown = true;
  Tyl->shown = false;
  WpiszNazwe2->shown = false;
  Instrukcja2->shown = true;
  if (chosenByRuleOne) Instrukcja2->label->text = say("Choose the number", "Wybierz numer");
  return true;
}

// Just sets the texts and hides wygranaVad. The pause that lets the message be read is up to the
// caller, and both NextQuestion and ZjazdRundy wait 1.5 seconds after it.
void MainMenager::personOut() {
  Instrukcja->label->color = kRed;
  Instrukcja->label->text = say("You're out of the game", "Odpadasz z gry");
  WygranaCzyNie->label->text = say("You lost", "Przegrales");
  wygranaVad->shown = false;
}

// Serves the exits of both round 3 and round 4. thirdRoundPairing doesn't prepare the final's
// stage, so that is done here, although finalEntry has already done it on its own way out.
void MainMenager::matchEndAfterIntro() {
  showFinalBuzzerLocked();
  Bok->shown = true;
  hideContestants(true);
  sumaPieniendzy = winningsOfTheOut();
  payAndShowTheEnd();
  Bok->shown = false;
}

// Raises partOfRound, the count that NextQuestion compares with 6, before the answering routine
// starts, so that routine runs with the new part already counted.
Routine MainMenager::goDownSlow() {
  co_await seconds(2.0);
  PlaySong(0);
  ++partOfRound;
  goUp = true;
  routines_.start("PlayerOdpowiadaTrzeciaRunda", PlayerOdpowiadaTrzeciaRunda(10));
}

}  // namespace quiz
