// The computer opponents of rounds 1 and 2: after a random wait one takes
// the question and is right 49 times in 100.
#include "match/MainMenager.h"

namespace quiz {

namespace {
constexpr int kShortestWait = 5;  // whole seconds
constexpr int kLongestWait = 9;
// The draw comes from range(0, 100), so 51 to 99 are the 49 winning values; raising this number
// makes the computer weaker.
constexpr int kRightFrom = 51;    // a draw of 0..99 at or above this is right
}  // namespace

// Chooses the computer seat that will try next and leaves the waiting and answering to
// FirstRoundBot. Each open question needs this call again after a miss, because one FirstRoundBot
// run makes one attempt.
void MainMenager::WhichBotAnswer() {
  if (trzejGracze) return;
  // The upper bound of range is exclusive, hence the + 1: the waits are 5, 6, 7, 8 or 9 seconds.
  auto wait = [this] { return services_.random.range(kShortestWait, kLongestWait + 1); };
  if (dwaGracze) {
    // With two people the computer holds seat 2 alone. Once it is barred, the people get the last
    // ten seconds instead of another attempt.
    if (botC1Ban) {
      routines_.start("TimeAfterBot");
      return;
    }
    routines_.start("FirstRoundBot", FirstRoundBot(2, wait()));
    return;
  }
  if (botABan && botBBan) return;
  if (BotOdpowiada) return;  // an answer is already pending
  if (botBBan) {
    routines_.start("FirstRoundBot", FirstRoundBot(0, wait()));
  } else if (botABan) {
    routines_.start("FirstRoundBot", FirstRoundBot(1, wait()));
  } else {
    // Both opponents are free, so the draw of 0 or 1 decides between seat A and seat C.
    const int opponent = services_.random.range(0, 2);
    routines_.start("FirstRoundBot", FirstRoundBot(opponent, wait()));
  }
}

// One attempt by a computer seat: wait, take the question, draw, then either close the question or
// pass it on. AorC is not a seat number: 0 means seat 1, 1 means seat 3 and 2 means seat 2.
Routine MainMenager::FirstRoundBot(int AorC, int time) {
  if (AorC < 0 || AorC > 2) co_return;
  const int seat = AorC == 0 ? 1 : AorC == 1 ? 3 : 2;
  // 1, 2
  BotOdpowiada = true;
  co_await seconds(time);
  if (clickedButton) co_return;  // a person is answering
  // 3: take the question
  routines_.stop(dwaGracze ? "PlayerAnswerTimeDouble" : "PlayerAnswerTime");
  routines_.stop("TimeAfterBot");
  if (seat != 3) Instrukcja->label->text = say("The opponent is answering...", "Przeciwnik odpowiada...");
  // MoneyForTime leaves its loop when it sees this flag, so the prize stands still while the
  // computer answers.
  botCzasMoney = true;
  services_.audio.stopAll();
  for (SceneObject* buzzer : {WiemA, WiemB, WiemC}) buzzer->button->enabled = false;
  Wiem2B->button->enabled = seat == 3;
  lightGood(seat);
  co_await seconds(1.5);
  // 4
  const int r = services_.random.range(0, 100);
  // A person's right answer has already settled the question, so the computer's draw is dropped.
  if (playerGood) co_return;
  if (r >= kRightFrom) {
    // The close starts first, so a sixth question is judged without this prize.
    routines_.start("NextQuestion");
    services_.audio.playOneShot(Reakcja[0]);
    Przyznajpunkty(seat, numerRundy);
    SceneObject* labels[] = {nullptr, PunktyA, PunktyB, PunktyC};
    // The array copies the scores, so it has to be built after Przyznajpunkty for the label to
    // show the new total.
    const int points[] = {0, punktyA, punktyB, punktyC};
    labels[seat]->label->text = std::to_string(points[seat]);
    co_return;
  }
  // 6: wrong
  services_.audio.playOneShot(Reakcja[1]);
  const std::string waiting = say("Waiting for others' answers...", "Czekanie na odpowiedzi graczy...");
  if (seat == 1 || seat == 3) {
    const bool otherOpponentOut = seat == 1 ? botBBan : botABan;
    if (!playerBan) Instrukcja->label->text = currentPerformer();
    else if (!otherOpponentOut) Instrukcja->label->text = waiting;
  } else {
    Instrukcja->label->text = (!playerA1Ban || !playerB1Ban) ? currentPerformer() : waiting;
  }
  // Lowered for the restarted MoneyForTime, which would otherwise leave its loop at the first test
  // and keep the prize frozen.
  botCzasMoney = false;
  routines_.start("MoneyForTime");
  if (seat == 1 || seat == 3) {
    WiemB->button->enabled = true;
    Wiem2B->button->enabled = true;
  } else {
    if (!playerA1Ban) WiemA->button->enabled = true;
    if (!playerB1Ban) WiemC->button->enabled = true;
  }
  // WhichBotAnswer returns early while this is set, so it must be cleared before the question is
  // handed on below. The lock-outs that follow must be set by then too, or the same seat could be
  // chosen again.
  BotOdpowiada = false;
  if (seat == 1) botABan = true;
  if (seat == 3) botBBan = true;
  if (seat == 2) botC1Ban = true;
  // The song resumes only for somebody who can still answer. After a miss by seat 1 with playerBan
  // set and botBBan clear, seat 3 is left and the song plays.
  const bool othersMayAnswer = seat == 1   ? (!playerBan || !botBBan)
                               : seat == 3 ? (!playerBan || !botABan)
                                           : (!playerA1Ban || !playerB1Ban);
  if (othersMayAnswer) PlaySong(0);
  lightBad(seat);
  // 8: hand the question on
  if (seat == 1 || seat == 3) {
    const bool otherOpponentOut = seat == 1 ? botBBan : botABan;
    if (!otherOpponentOut) WhichBotAnswer();
    else if (playerBan) routines_.start("NextQuestion");
    else routines_.start("TimeAfterBot");
  } else if (!playerA1Ban || !playerB1Ban) {
    routines_.start("TimeAfterBot");
  } else {
    routines_.start("NextQuestion");
  }
}

// The last ten seconds of a question no computer will take. A buzz in rounds 1 to 3 stops this
// routine through the answer timers; otherwise it announces the time-out and closes the question.
Routine MainMenager::TimeAfterBot() {
  routines_.stop(dwaGracze ? "PlayerAnswerTimeDouble" : "PlayerAnswerTime");
  // CzasomierzE only draws the numbers; the wait below is what ends the question, so the two
  // durations must stay equal.
  routines_.start("CzasomierzE", CzasomierzE(10));
  co_await seconds(10.0);
  routines_.stop("MoneyForTime");
  koniecCzasu = true;
  WpiszNazwe->shown = false;
  InstrukcjaPanel->shown = true;
  Instrukcja->label->color = kRed;
  services_.audio.stopAll();
  services_.audio.playOneShot(Reakcja[1]);
  Instrukcja->label->text = say("You've run out of time", "Koniec czasu");
  for (SceneObject* buzzer : {WiemA, WiemB, WiemC}) buzzer->button->enabled = false;
  lockAnswerButtons();
  co_await seconds(1.5);
  Instrukcja->label->color = kWhite;
  WiemB->button->enabled = false;
  Wiem2B->button->enabled = false;
  clickedButton = false;
  BotOdpowiada = false;
  routines_.start("NextQuestion");
}

}  // namespace quiz
