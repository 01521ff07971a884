#include "match/DuelPairing.h"

namespace quiz::pairing {

namespace {

// The thirteen orders of three scores, greatest first.
enum Order {
  AeqBeqC, AgtBgtC, AgtCgtB, BgtAgtC, BgtCgtA, CgtAgtB, CgtBgtA,
  AeqBgtC, AeqCgtB, BeqCgtA, AgtBeqC, BgtAeqC, CgtAeqB, kOrders
};

Order orderOf(int a, int b, int c) {
  if (a == b && b == c) return AeqBeqC;
  if (a == b) return a > c ? AeqBgtC : CgtAeqB;
  if (a == c) return a > b ? AeqCgtB : BgtAeqC;
  if (b == c) return b > a ? BeqCgtA : AgtBeqC;
  if (a > b && b > c) return AgtBgtC;
  if (a > c && c > b) return AgtCgtB;
  if (b > a && a > c) return BgtAgtC;
  if (b > c && c > a) return BgtCgtA;
  if (c > a && a > b) return CgtAgtB;
  return CgtBgtA;
}

constexpr Outcome kPersonOut{true, kNobody, kNobody, kNobody, false};
constexpr Outcome out(int seat, int left, int right, bool duelFlag = false) {
  return Outcome{false, seat, left, right, duelFlag};
}

// Rows in the order of Order; columns single, two, three players.
constexpr Outcome kTable[kOrders][3] = {
    /* A = B = C */ {kPersonOut, out(kB, kA, kC), out(kC, kA, kB)},
    /* A > B > C */ {out(kC, kB, kA), out(kC, kA, kB, true), out(kC, kA, kB)},
    /* A > C > B */ {kPersonOut, out(kB, kA, kC), out(kB, kA, kC)},
    /* B > A > C */ {out(kC, kB, kA), out(kB, kA, kC), out(kC, kA, kB)},
    /* B > C > A */ {out(kA, kB, kC), out(kA, kC, kB, true), out(kA, kB, kC)},
    /* C > A > B */ {kPersonOut, out(kB, kA, kC), out(kB, kA, kC)},
    /* C > B > A */ {out(kC, kB, kA), out(kA, kC, kB, true), out(kA, kB, kC)},
    /* A = B > C */ {kPersonOut, out(kB, kA, kC), out(kC, kA, kB)},
    /* A = C > B */ {kPersonOut, out(kB, kA, kC), out(kB, kA, kC)},
    /* B = C > A */ {kPersonOut, out(kA, kC, kB, true), out(kA, kB, kC)},
    /* A > B = C */ {kPersonOut, out(kC, kA, kB, true), out(kC, kA, kB)},
    /* B > A = C */ {out(kA, kB, kC), out(kC, kA, kB, true), out(kA, kB, kC)},
    /* C > A = B */ {kPersonOut, out(kB, kA, kC), out(kC, kA, kB)},
};

}  // namespace

Outcome decide(Mode mode, int a, int b, int c) {
  return kTable[orderOf(a, b, c)][static_cast<int>(mode)];
}

}  // namespace quiz::pairing
