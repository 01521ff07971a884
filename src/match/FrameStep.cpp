// The match's frame step, touch and key input, and the sliding board.
#include <algorithm>

#include "match/MainMenager.h"

namespace quiz {

namespace {
// Texts during which the prize of the question is on show.
const char* const kWaitingTexts[] = {
    "Przeciwnik odpowiada", "Czekanie na odpowiedź trzeciego gracza...",
    "Czekanie na odpowiedź pierwszego gracza...", "Czekanie na odpowiedzi graczy...",
    "Przeciwnik odpowiada...", "The opponent is answering...", "Waiting for others' answers...",
    "Waiting for the opponent's answer"};
// Compared as a whole, line break and space included, so the displayed prompt and this constant
// must be changed together.
const char* const kFinalPrompt = "Click 'I know',\n if you know the song name";
constexpr float kDragToOpen = -80.0f;  // screen y grows upwards: a drag down is negative
constexpr float kBoardLowest = 0.6f;   // of the screen height
constexpr float kSponsorBoardRaise = 200.0f;
// A question's prize when it opens, by round 1 to 4.
constexpr int kStartingPrize[] = {0, 100, 200, 200, 250};

// Derives the picture from the button's state. frame() calls it after applying the lock-outs, so a
// barred seat shows red in the same frame.
void showSprite(SceneObject* image, bool enabled) {
  image->image->sprite = enabled ? "wiemButtonNorml2" : "wimeButtonRed2";
}
}  // namespace

// Input is read first and the board moved next, so a drag acts in its own frame. The later steps
// derive what is visible from the state and texts left by the routines, which therefore need not
// switch those objects themselves.
void MainMenager::frame() {
  // 1, 2
  StartGame();
  Swip();
  // 3: lock-outs only disable; lifting one enables again elsewhere
  if (trzejGracze) {
    if (playerBBan3) WiemB->button->enabled = false;
    if (playerABan3) WiemA->button->enabled = false;
    if (playerCBan3) WiemC->button->enabled = false;
  } else {
    if (playerBan) WiemB->button->enabled = false;
    if (playerA1Ban) WiemA->button->enabled = false;
    if (playerB1Ban) WiemC->button->enabled = false;
  }
  // 4
  const InputState& input = services_.input;
  if (input.keyS) {
    // The opposite flag is cleared with each key, since Swip handles both directions and would
    // move the board down and up in one frame.
    goDown = true;
    goUp = false;
  }
  if (input.keyW) {
    goDown = false;
    goUp = true;
  }
  // 5
  showSprite(WiemBImage, WiemB->button->enabled);
  showSprite(WiemAImage, WiemA->button->enabled);
  showSprite(WiemCImage, WiemC->button->enabled);
  showSprite(WiemB2Image, Wiem2B->button->enabled);
  // 6
  if (TablicaImage->worldPosition().y >= StartTablicaPositionY && playSong) {
    // Clearing playSong makes this happen once per choice. In the sponsor's game the board travels
    // 200 further up, so the song starts before the board stops.
    PlaySong(0);
    playSong = false;
  }
  // 7
  // In the sponsor's game the final's board is left to its intro.
  const bool finalStage = Bok->shown;
  StanowiskoFinalA->shown = finalStage;
  PersonFinal->shown = finalStage;
  if (!finalStage) TablicaFinal->shown = false;
  else if (!SessionFlags::playWithVad) TablicaFinal->shown = true;
  // 8
  if (moneu) {
    const std::string& instruction = Instrukcja->text();
    // Looked up with find and count because operator[] on a map would insert an empty entry for a
    // missing slot or performer.
    auto slot = kolo_piosenka_nr.find(wykonawca);
    bool onShow = slot != kolo_piosenka_nr.end() && singerName.count(slot->second) &&
                  instruction == singerName[slot->second];
    for (const char* waiting : kWaitingTexts) onShow = onShow || instruction == waiting;
    MoneyImage->shown = onShow;
    // Hiding the prize also resets it. A text shown in the middle of a question must therefore be
    // the performer's name or stand in kWaitingTexts: in round 1 a prize of 170 would otherwise
    // fall back to 100.
    if (!onShow && numerRundy >= 1 && numerRundy <= 4) {
      moneyForTimeInt = kStartingPrize[numerRundy];
      MoneyForTimeText->label->text = std::to_string(moneyForTimeInt);
    }
  }
  // 9
  const bool prompt = Instrukcja2->shown && (Instrukcja2->text().find("odpowiedź") != std::string::npos ||
                                             Instrukcja2->text() == kFinalPrompt);
  Next->shown = prompt;
  NextLed->shown = prompt;
  // 10
  if (numerRundy == 3 && ShowPkt3) {
    auto show = [](SceneObject* label, int value) { label->label->text = std::to_string(value); };
    if (trzejGracze) {
      // The seat that left decides which two labels get the duel scores, the A1 score going to the
      // first remaining seat and the B1 score to the second. The last branch also takes any value
      // other than 1 or 2.
      if (whichPlayerFailed == 1) {
        show(PunktyB, punktyPlayerA1RundaTrzecia);
        show(PunktyC, punktyPlayerB1RundaTrzecia);
      } else if (whichPlayerFailed == 2) {
        show(PunktyA, punktyPlayerA1RundaTrzecia);
        show(PunktyC, punktyPlayerB1RundaTrzecia);
      } else {
        show(PunktyA, punktyPlayerA1RundaTrzecia);
        show(PunktyB, punktyPlayerB1RundaTrzecia);
      }
    } else if (dwaGracze) {
      show(PunktyA, punktyPlayerA1RundaTrzecia);
      show(PunktyC, punktyPlayerB1RundaTrzecia);
    } else if (rundaTrzeciaDouble) {
      show(PunktyA, punktyPlayerRundaTrzecia);
      show(PunktyC, punktyPlayerRundaTrzecia);
      show(PunktyB, punktyBotRundaTrzecia);
    } else {
      // The computer duels from seat A or C, so both labels get its score and the person's goes to
      // B.
      show(PunktyA, punktyBotRundaTrzecia);
      show(PunktyC, punktyBotRundaTrzecia);
      show(PunktyB, punktyPlayerRundaTrzecia);
    }
  }
  // 11
  if (whichCzasomierz == 2) {
    Odl1->shown = false;
    Odl2->shown = true;
  } else if (whichCzasomierz == 1) {
    Odl2->shown = false;
    Odl1->shown = true;
  }
}

// Turns touches into a request to open the board. The drag is the end point minus the start point:
// from y 700 to 600 gives -100, which passes the limit of -80, while a drag of -60 does not.
void MainMenager::StartGame() {
  const InputState& input = services_.input;
  for (const Touch& touch : input.touches) {
    if (touch.phase == TouchPhase::Began) FirstPos = touch.position;
    if (touch.phase == TouchPhase::Ended) {
      EndPos = touch.position;
      CurrentPos = Vec2{EndPos.x - FirstPos.x, EndPos.y - FirstPos.y};
    }
  }
  // A drag while the board is rising would pull it both ways at once and
  // leave it hanging halfway, so it waits until the board is up.
  for (std::size_t i = 0; i < input.touches.size(); ++i)
    if (CurrentPos.y < kDragToOpen && nextRound && !goUp) goDown = true;
  if (input.keyS && nextRound) goDown = true;
}

void MainMenager::Swip() {
  // Scaled by the frame time, so the board covers its resting height in one second at any frame
  // rate. At height 800 and a frame of 0.02 seconds the step is 16.
  const float step = StartTablicaPositionY * services_.clock.frameSeconds();
  const float lowest = kBoardLowest * scene_->screenHeight();
  const float y = TablicaImage->worldPosition().y;
  if (goDown) {
    if (y > lowest) {
      // The clamp stops the board exactly at its lowest point; the next frame then finds it there
      // and ends the movement.
      TablicaImage->setWorldY(std::max(lowest, y - step));
    } else {
      goDown = false;
      nextRound = false;  // one drag per opening
      // Discs accept a choice again only once the board is fully down.
      discTakenThisOpening = false;
    }
  }
  if (goUp) {
    const float top = StartTablicaPositionY + (SessionFlags::playWithVad ? kSponsorBoardRaise : 0.0f);
    // Read again because the downward branch may have moved the board in this same frame.
    const float now = TablicaImage->worldPosition().y;
    if (now < top) {
      TablicaImage->setWorldY(std::min(top, now + step));
    } else {
      NumerRundyImage->shown = false;
      WszystkoWTablicy->shown = true;
      goUp = false;
    }
    // Runs in each frame of the rise. Step 10 of frame() comes later, so with ShowPkt3 set the
    // duel scores replace these zeros before the frame ends.
    if (numerRundy == 3) PunktyA->label->text = PunktyB->label->text = PunktyC->label->text = "0";
  }
}

}  // namespace quiz
