// The close of a question: the title revealed, lock-outs aged and released,
// the next prize, the invitation to choose, and the end of a round.
#include "match/MainMenager.h"

namespace quiz {

// Takes the answer timer's name because NextQuestion uses a different one for two players; the
// other timers stop in either case. It leaves green and odpowiedzPoprawna alone, so a reveal()
// after this call still has the result to show.
void MainMenager::commonReset(const char* answerTimer) {
  routines_.stop(answerTimer);
  for (const char* routine : {"TimeAfterBot", "MoneyForTime", "FirstRoundBot", "Czasomierz", "CzasomierzE"})
    routines_.stop(routine);
  OdliczanieE1->label->text = "";
  playerGood = false;
  botCzasMoney = false;
  letDo = true;
  koniecCzasu = false;
  for (SceneObject* buzzer : {WiemA, WiemB, WiemC, Wiem2B}) buzzer->button->enabled = false;
  BotOdpowiada = false;
  WpisywanieDoPola->input->text = "";
  // The mirror object carries its own label, so clearing the input alone would leave that text
  // standing. A mirror that isn't found is skipped.
  if (SceneObject* mirror = scene_->find(WpisywanieDoPola->input->mirror)) mirror->label->text = "";
  WpiszNazwe->shown = false;
  InstrukcjaPanel->shown = true;
}

void MainMenager::reveal(bool clearGreen) {
  Instrukcja->label->color = green ? kGreen : kRed;
  Instrukcja->label->text = odpowiedzPoprawna;
  Instrukcja2->label->text = odpowiedzPoprawna;
  if (clearGreen) green = false;
}

// The rows hold pointers to the members, so ageing or releasing a seat through them changes the
// match state itself. A mode other than 2 or 3 gets the last set.
std::array<MainMenager::LockOut, 3> MainMenager::lockOuts(int mode) {
  if (mode == 2)
    return {{{&playerA1Ban, &INTplayerA1Ban, 1}, {&botC1Ban, &INTbotC1Ban, 2}, {&playerB1Ban, &INTplayerB1Ban, 3}}};
  if (mode == 3)
    return {{{&playerABan3, &INTplayerABan3, 1}, {&playerBBan3, &INTplayerBBan3, 2}, {&playerCBan3, &INTplayerCBan3, 3}}};
  return {{{&botABan, &playerABan, 1}, {&playerBan, &playerBBan, 2}, {&botBBan, &playerCBan, 3}}};
}

void MainMenager::release(const LockOut& seat) {
  *seat.flag = false;
  *seat.counter = 0;
  lightNormal(seat.seat);
}

void MainMenager::releaseAllLockOuts(int mode) {
  for (const LockOut& seat : lockOuts(mode)) release(seat);
}

// With A 300, B 100 and C 100 the third clause holds and the person is out; with A 300, B 200 and
// C 100 no clause does.
bool MainMenager::personOutAfterRoundTwo() const {
  // Ties for the lowest place go against the person; all three equal stay.
  return (punktyB < punktyA && punktyB < punktyC) || (punktyB == punktyA && punktyB < punktyC) ||
         (punktyB == punktyC && punktyB < punktyA);
}

// The order matters: ShowRoundNumber disables the discs, so they are enabled after it, and
// partOfRound is zeroed before NextQuestion starts, or the new run would enter the end-of-round
// branch again.
void MainMenager::advance() {
  ++numerRundy;
  ShowRoundNumber(numerRundy);
  const char* numbers[] = {"one", "two", "three", "four", "five", "six"};
  for (int disc = 0; disc < 6; ++disc) {
    DyskaButtons[disc]->button->enabled = true;
    DyskImages[disc]->image->sprite = numbers[disc];
  }
  partOfRound = 0;
  routines_.start("NextQuestion");
}

Routine MainMenager::NextQuestion() {
  const char* answerTimer = dwaGracze ? "PlayerAnswerTimeDouble" : "PlayerAnswerTime";
  routines_.stop("MoneyForTime");
  if (partOfRound == 6) {
    if (numerRundy == 1) {
      Instrukcja->label->color = kWhite;
      routines_.stop(answerTimer);
      routines_.stop("TimeAfterBot");
      for (int mode = 1; mode <= 3; ++mode) releaseAllLockOuts(mode);
      advance();
    } else if (numerRundy == 2 && (dwaGracze || trzejGracze)) {
      commonReset("PlayerAnswerTimeDouble");
      // The last title keeps the colour of its result when the next round's
      // close reveals it again.
      reveal(false);
      badLetter = 0;
      routines_.stop(answerTimer);
      routines_.stop("TimeAfterBot");
      releaseAllLockOuts(playerMode());
      advance();
    } else if (numerRundy == 2) {
      const bool out = personOutAfterRoundTwo();
      commonReset("PlayerAnswerTime");
      if (out) {
        nextRound = true;
        // reveal() and personOut() both write to Instrukcja, so the pause between them keeps the
        // title on screen before the loss message replaces it.
        reveal(true);
        co_await seconds(1.5);
        personOut();
        co_await seconds(1.5);
        eliminationScreen();
        co_return;
      }
      reveal(false);
      badLetter = 0;
      routines_.stop(answerTimer);
      routines_.stop("TimeAfterBot");
      releaseAllLockOuts(1);
      advance();
    } else if (numerRundy == 3) {
      ++numerRundy;
      routines_.stop(answerTimer);
      routines_.stop("TimeAfterBot");
      lightNormal(2);
      playerBBan = 0;
      ShowRoundNumber(numerRundy);
      routines_.start("NextQuestion");
    }
    co_return;
  }
  // First step: close the question.
  gracz = 9;
  badLetter = 0;
  lockAnswerButtons();
  // The last step below sets nextRound, so another run before it is cleared locks the buttons but
  // doesn't age the lock-outs a second time.
  if (nextRound) co_return;
  commonReset(answerTimer);
  reveal(true);
  const int mode = playerMode();
  const auto seats = lockOuts(mode);
  // A lock-out ages by one at each close. A seat flagged during a question has count 1 at that
  // close, stays locked through the next question and reaches 2 at the following close, where it
  // is released.
  for (const LockOut& s : seats) {
    if (*s.flag) ++*s.counter;
    else lightNormal(s.seat);
  }
  co_await seconds(1.5);
  // Second step: the next prize and the lock-outs that are over.
  if (numerRundy == 1 || numerRundy == 2) {
    moneyForTimeInt = numerRundy == 1 ? 100 : 200;
    MoneyForTimeText->label->text = std::to_string(moneyForTimeInt);
  }
  // The values are read through the pointers after the pause, so a change made during it counts
  // here.
  const bool allOut = *seats[0].flag && *seats[1].flag && *seats[2].flag;
  const bool equalCounts = *seats[0].counter == *seats[1].counter && *seats[1].counter == *seats[2].counter;
  // With all three seats locked at counts 1, 1, 1 nobody could answer, so all are released early.
  // At 2, 1, 1 the counts differ and just the first seat is freed below.
  if (allOut && equalCounts) releaseAllLockOuts(mode);
  for (const LockOut& s : seats)
    if (*s.counter == 2) release(s);
  co_await seconds(2.0);
  // Third step
  Instrukcja->label->color = kWhite;
  Instrukcja->label->text = say("Drag down to choose", "Przeciągnij aby wybrać");
  nextRound = true;
}

}  // namespace quiz
