// The final's endings as the rounds before it need them. The choice of the
// seven numbers, the listening bank and the second chance come with the
// final itself; until then a won final is counted and shown, a lost one ends
// the match as lost, and the next song asks for a number.
#include "match/MainMenager.h"
#include "session/PreferenceKeys.h"

namespace quiz {

Routine MainMenager::NextQuestionRounFour() {
  co_await seconds(1.5);
  Instrukcja2->shown = true;
  Instrukcja2->label->color = kWhite;
  Instrukcja2->label->text = say("Choose the number", "Wybierz numer");
  for (int number = 0; number < 7; ++number)
    if (FinalNumberImages[number]->image->color != kRed) FinalNumberButtons[number]->button->enabled = true;
}

Routine MainMenager::WinGameFinal() {
  liczbaWygranych += 1;
  services_.prefs.setInt(prefkey::WygranaMoney, liczbaWygranych);
  countLvl += 0.25f;
  services_.prefs.setFloat(prefkey::lvl, countLvl);
  co_await seconds(1.5);
  hideContestants(false);
  KtoWygral->label->text = services_.prefs.getString(prefkey::nick);
  Reflektor->shown = true;
  WinGame->shown = true;
  services_.audio.playOneShot(WinOrLose[0]);
}

Routine MainMenager::LostGameFinal() {
  co_await seconds(1.5);
  lostFinalEnding();
  showInterstitialAd1();
}

}  // namespace quiz
