#pragma once
// Who leaves before the duel and who duels whom, by the order of the three
// seats' points after round 2 and the player mode.
namespace quiz::pairing {

enum Seat { kNobody = 0, kA = 1, kB = 2, kC = 3 };

struct Outcome {
  bool personOut = false;  // single-player: the person at B does not reach the duel
  int out = kNobody;       // the seat that leaves
  int left = kNobody;      // the duelists
  int right = kNobody;
  bool duelFlag = false;   // two-player: one person left, the duel is person against computer
};

enum class Mode { Single, Two, Three };

// The outcome for points a, b, c of seats A, B and C.
Outcome decide(Mode mode, int a, int b, int c);

}  // namespace quiz::pairing
