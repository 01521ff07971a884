// Rounds 1 to 3: the choice of a disc, and the prize that moves while a
// question of rounds 1 and 2 is open.
#include "match/MainMenager.h"

namespace quiz {

void MainMenager::FirstCategoryClicked() { discChosen(0); }
void MainMenager::SecondCategoryClicked() { discChosen(1); }
void MainMenager::ThirdCategoryClicked() { discChosen(2); }
void MainMenager::FourthCategoryClicked() { discChosen(3); }
void MainMenager::FifthCategoryClicked() { discChosen(4); }
void MainMenager::SixthCategoryClicked() { discChosen(5); }

void MainMenager::discChosen(int disc) {
  // Two taps at once (two people, or a double tap) would start two questions
  // on top of each other: a choice counts once per opening of the board.
  if (discTakenThisOpening) return;
  discTakenThisOpening = true;
  // 1 to 3
  odpowiedzPoprawna = songName[kolo_piosenka_nr[disc]];
  services_.audio.playOneShot(ClickedSound);
  DyskImages[disc]->image->sprite = "dyskietka";
  // 4
  if (numerRundy == 1 || numerRundy == 2) {
    // A buzz flag left over from the last question would freeze the prize.
    clickedButton = false;
    routines_.start("MoneyForTime");
    wykonawca = disc;
    goUp = true;
    ++partOfRound;
    BotOdpowiada = false;
    if (botBBan && botABan) routines_.start("TimeAfterBot");
    // The fourth disc of round 1 starts its song at the tap.
    if (numerRundy == 1 && disc == 3) PlaySong(0);
    else playSong = true;
    WhichBotAnswer();
  } else if (numerRundy == 3) {
    Wykonawcy[disc]->label->text = wykonawcyRunda[disc];
    wykonawca = disc;
    routines_.start("goDownSlow");
    int seat;
    if (dwaGracze || trzejGracze) {
      if (playerFirst) seat = (whichPlayerFailed == 1 || whichPlayerFailed == 2) ? 3 : 2;
      else seat = (whichPlayerFailed == 2 || whichPlayerFailed == 3) ? 1 : 2;
    } else {
      seat = playerFirst ? 2 : whichPlayerFailed == 3 ? 1 : 3;
    }
    lightGood(seat);
  }
  // 5 to 8
  Instrukcja->label->text = singerName[kolo_piosenka_nr[wykonawca]];
  for (SceneObject* buzzer : {WiemA, WiemB, WiemC, Wiem2B}) buzzer->button->enabled = true;
  OdliczaniePanel->shown = true;
  DyskaButtons[disc]->button->enabled = false;
}

Routine MainMenager::MoneyForTime() {
  const bool rising = numerRundy == 1;
  if (numerRundy != 1 && numerRundy != 2) co_return;
  co_await seconds(1.5);
  while (true) {
    if (clickedButton) co_return;  // someone buzzed: the prize stays
    const bool atLimit = rising ? moneyForTimeInt > 190 : moneyForTimeInt < 110;
    if (atLimit || botCzasMoney) break;
    moneyForTimeInt += rising ? 10 : -10;
    MoneyForTimeText->label->text = std::to_string(moneyForTimeInt);
    co_await seconds(1.5);
  }
  // The limit: with computer opponents they decide when the question ends.
  if (!trzejGracze) co_return;
  services_.audio.playOneShot(Reakcja[1]);
  Instrukcja->label->color = kRed;
  Instrukcja->label->text = say("You've run out of time", "Koniec czasu");
  for (SceneObject* buzzer : {WiemA, WiemB, WiemC}) buzzer->button->enabled = false;
  co_await seconds(1.5);
  Instrukcja->label->text = odpowiedzPoprawna;
  co_await seconds(2.0);
  Instrukcja->label->color = kWhite;
  Instrukcja->label->text = say("Drag down to choose", "Przeciągnij aby wybrać");
  routines_.start("NextQuestion", NextQuestion());
}

Routine MainMenager::ButtonEnabled() {
  co_await seconds(10.0);
  WiemButton->button->enabled = true;
  WiemButtonImage->image->sprite = "wiemButtonNorml";
  Wiem2Button->button->enabled = true;
  Wiem2ButtonImage->image->sprite = "wiemButtonNorml";
}

Routine MainMenager::ButtonEnabled2() {
  co_await seconds(5.0);
  Wiem2Button->button->enabled = true;
  Wiem2ButtonImage->image->sprite = "wiemButtonNorml";
}

}  // namespace quiz
