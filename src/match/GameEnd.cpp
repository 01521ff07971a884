// What every ending of a match shares: the stage cleared of the contestants,
// the winnings paid into the player's total, and the end panel.
#include <algorithm>

#include "match/MainMenager.h"
#include "session/PreferenceKeys.h"

namespace quiz {

void MainMenager::hideContestants(bool spotlightToo) {
  for (SceneObject* object : {PersonA, PersonB, PersonC, StanowiskoA, StanowiskoB, StanowiskoC, TablicaImage})
    object->shown = false;
  if (spotlightToo) Reflektor->shown = false;
}

void MainMenager::showFinalBuzzerLocked() {
  Wiem2B->shown = true;
  Wiem2B->button->enabled = false;
}

// A person out before the final: the best of the people's seats after a
// two-player match, else seat B.
int MainMenager::winningsOfTheOut() const {
  if (dwaGracze || rundaTrzeciaDouble) {
    if (punktyC < punktyA) return punktyA + finalCoins + punktyPlayerA1RundaTrzecia;
    if (punktyA < punktyC) return punktyC + finalCoins + punktyPlayerB1RundaTrzecia;
    return sumaPieniendzy;
  }
  return punktyB + finalCoins + punktyPlayerRundaTrzecia;
}

// The finalist's money without the bonus for all seven songs.
int MainMenager::winningsWithoutBonus() const {
  if (!trzejGracze) return winningsOfTheOut();
  const int bestDuel = std::max(punktyPlayerA1RundaTrzecia, punktyPlayerB1RundaTrzecia);
  if (playerInFinal == 1) return punktyA + finalCoins + punktyPlayerA1RundaTrzecia;
  if (playerInFinal == 2) return punktyB + finalCoins + bestDuel;
  return punktyC + finalCoins + bestDuel;
}

void MainMenager::payAndShowTheEnd() {
  fortuna += sumaPieniendzy;
  services_.prefs.setInt(prefkey::Fortuna, fortuna);
  KtoWygral->label->text = services_.prefs.getString(prefkey::nick);
  if (!SessionFlags::playWithVad) IlePieniendzyNaKoniec->label->text = money(sumaPieniendzy);
  Reflektor->shown = true;
  WinGame->shown = true;
  services_.audio.playOneShot(WinOrLose[1]);
}

void MainMenager::lostFinalEnding() {
  showFinalBuzzerLocked();
  hideContestants(false);
  Instrukcja2->label->text = say("You're out of the game", "Odpadasz z gry");
  WygranaCzyNie->label->text = say("You lost", "Przegrales");
  wygranaVad->shown = false;
  sumaPieniendzy = winningsWithoutBonus();
  payAndShowTheEnd();
  Bok->shown = false;
}

}  // namespace quiz
