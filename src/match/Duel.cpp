// The duel of round 3: its opening and the listening countdown of a song.
// Handing a song over to its side and the duel's answer timers come with the
// rest of the duel.
#include "match/MainMenager.h"

namespace quiz {

void MainMenager::BeginThirdRound(bool YouOrBot) {
  if (dwaGracze || trzejGracze) {
    playerFirst = !YouOrBot;
    Instrukcja->label->text = YouOrBot ? say("The song for the left player", "Piosenka dla gracza po lewej")
                                       : say("The song for the right player", "Piosenka dla gracza po prawej");
  } else {
    playerFirst = YouOrBot;
    Instrukcja->label->text = YouOrBot ? say("Choose the song for yourself", "Wybierz piosenkę dla siebie")
                                       : say("Choose the song for your opponent", "Wybierz piosenkę dla przeciwnika");
  }
}

Routine MainMenager::PlayerOdpowiadaTrzeciaRunda(int ileCzasu) {
  OdliczanieE2->shown = true;
  for (int i = ileCzasu; i >= 1; --i) {
    OdliczanieE2->label->text = std::to_string(i);
    co_await seconds(1.0);
  }
  OdliczanieE2->label->text = "";
  OdliczanieE2->shown = false;
  services_.audio.stopAll();
}

}  // namespace quiz
