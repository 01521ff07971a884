#include <gtest/gtest.h>

#include <string>

#include "match/DuelPairing.h"

namespace quiz::pairing {
namespace {

std::string describe(const Outcome& o) {
  if (o.personOut) return "person out";
  const char* seat[] = {"-", "A", "B", "C"};
  std::string text = std::string("out ") + seat[o.out] + "; left " + seat[o.left] + ", right " + seat[o.right];
  return o.duelFlag ? text + "; duel flag" : text;
}

struct Row {
  int a, b, c;  // points after round 2, one example of each order
  const char* single;
  const char* two;
  const char* three;
};

// Every order of three scores, greatest first, in each player mode.
TEST(DuelPairingTest, EveryOrderOfPointsInEveryMode) {
  const Row rows[] = {
      // A = B = C
      {300, 300, 300, "person out", "out B; left A, right C", "out C; left A, right B"},
      // A > B > C
      {500, 300, 100, "out C; left B, right A", "out C; left A, right B; duel flag", "out C; left A, right B"},
      // A > C > B
      {500, 100, 300, "person out", "out B; left A, right C", "out B; left A, right C"},
      // B > A > C
      {300, 500, 100, "out C; left B, right A", "out B; left A, right C", "out C; left A, right B"},
      // B > C > A
      {100, 500, 300, "out A; left B, right C", "out A; left C, right B; duel flag", "out A; left B, right C"},
      // C > A > B
      {300, 100, 500, "person out", "out B; left A, right C", "out B; left A, right C"},
      // C > B > A
      {100, 300, 500, "out C; left B, right A", "out A; left C, right B; duel flag", "out A; left B, right C"},
      // A = B > C
      {400, 400, 200, "person out", "out B; left A, right C", "out C; left A, right B"},
      // A = C > B
      {400, 200, 400, "person out", "out B; left A, right C", "out B; left A, right C"},
      // B = C > A
      {200, 400, 400, "person out", "out A; left C, right B; duel flag", "out A; left B, right C"},
      // A > B = C
      {400, 200, 200, "person out", "out C; left A, right B; duel flag", "out C; left A, right B"},
      // B > A = C
      {200, 400, 200, "out A; left B, right C", "out C; left A, right B; duel flag", "out A; left B, right C"},
      // C > A = B
      {200, 200, 400, "person out", "out B; left A, right C", "out C; left A, right B"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.a) + " / " + std::to_string(r.b) + " / " + std::to_string(r.c));
    EXPECT_EQ(describe(decide(Mode::Single, r.a, r.b, r.c)), r.single);
    EXPECT_EQ(describe(decide(Mode::Two, r.a, r.b, r.c)), r.two);
    EXPECT_EQ(describe(decide(Mode::Three, r.a, r.b, r.c)), r.three);
  }
}

TEST(DuelPairingTest, ZeroAndNegativeScoresOrderLikeAnyOther) {
  // Nobody scored: a three-way tie.
  EXPECT_EQ(describe(decide(Mode::Single, 0, 0, 0)), "person out");
  // Points never go below zero in play, but the order alone decides.
  EXPECT_EQ(describe(decide(Mode::Three, -10, 0, 0)), "out A; left B, right C");
}

}  // namespace
}  // namespace quiz::pairing
