// The sponsor's game: the final alone, on a stage with the sponsor's board.
#include "match/MainMenager.h"

namespace quiz {

void MainMenager::GameWithVad() {
  SceneObject* roundsBoard = TablicaImage;
  // 1
  tablicaVad->shown = true;
  roundsBoard->shown = false;
  TablicaImage = tablicaVad;
  // 2: the references were looked up when the scene loaded. 3
  StartTablicaPositionY = TablicaImage->worldPosition().y;
  // 4
  if (SessionFlags::mixedSongs) create_songs_list();
  else if (SessionFlags::englishSongs) create_english_songs_list();
  else if (SessionFlags::polishSongs) create_polish_songs_list();
  // 5, 6
  wygranaVad->shown = true;
  tablicaVad->setWorldY(0.6f * scene_->screenHeight());
  // 7, 8
  numerRundy = 4;
  FourthRoundRandom(0);
  routines_.start("IntroductionOfVad", IntroductionOfVad());
  // 9
  Instrukcja2->shown = true;
  Instrukcja2->label->text = say("Choose the number", "Wybierz numer");
  Wiem2B->shown = true;
  Wiem2B->button->enabled = false;
  // 10
  for (SceneObject* object : {PersonA, PersonB, PersonC, StanowiskoA, StanowiskoB, StanowiskoC, Reflektor})
    object->shown = false;
  // 11
  PersonFinalImage->image->sprite = PresonBImage->image->sprite;
  spodnie[1]->shown = true;
  // 12
  roundsBoard->shown = false;
  StanowiskoFinal->shown = true;
  PresonFinal->shown = true;
  Tyl->shown = false;
  TylShow->shown = true;
  WiemFinal->shown = true;
  WpiszNazwe2->shown = false;
  Instrukcja2->shown = true;
}

Routine MainMenager::IntroductionOfVad() {
  goDown = true;
  goUp = false;
  services_.audio.playOneShot(RundaSound);
  co_await clipLength(services_.audio.length(RundaSound));
  goDown = false;
  goUp = true;
  Bok->shown = true;
  while (goUp) co_await nextFrame();
  TablicaFinal->shown = true;
  tablicaVad->shown = false;
  // The final's choice of numbers follows when the final is built.
}

void MainMenager::visitVad() { services_.openAddress("sponsor"); }

}  // namespace quiz
