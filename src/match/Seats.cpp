// The three seats' stands and lamps, and the current song's performer.
#include "match/MainMenager.h"

namespace quiz {

// Seats run from 1 to 3; another number gives nullptr, which light() skips, so an invalid seat
// changes nothing.
SceneObject* MainMenager::standOf(int seat) const {
  return seat == 1 ? StanowiskoGreenA : seat == 2 ? StanowiskoGreenB : seat == 3 ? StanowiskoGreenC : nullptr;
}

SceneObject* MainMenager::lampOf(int seat) const {
  return seat == 1 ? LedGreenA : seat == 2 ? LedGreenB : seat == 3 ? LedGreenC : nullptr;
}

void MainMenager::light(int seat, const char* stand, const char* lamp) {
  if (SceneObject* s = standOf(seat)) s->image->sprite = stand;
  if (SceneObject* l = lampOf(seat)) l->image->sprite = lamp;
}

// Looks up with find(), so an unknown wykonawca gives an empty string and adds no entry to the
// map.
std::string MainMenager::currentPerformer() {
  auto slot = kolo_piosenka_nr.find(wykonawca);
  if (slot == kolo_piosenka_nr.end()) return "";
  return singerName[slot->second];
}

// The picture doesn't follow the enabled state by itself, so both are set together.
void MainMenager::lockAnswerButtons() {
  WiemButton->button->enabled = false;
  Wiem2Button->button->enabled = false;
  WiemButtonImage->image->sprite = "wimeButtonRed";
  Wiem2ButtonImage->image->sprite = "wimeButtonRed";
}

}  // namespace quiz
