#pragma once
// Which catalogue indices each round draws from, by song set (inclusive).
// Indices outside every pool are never drawn.
#include "catalogue/SongPack.h"

namespace quiz {

struct Pool {
  int first;
  int last;
};

struct SetLayout {
  int rows;                 // indices 0 .. rows - 1
  int performersUpTo;       // rows past this index may have no performer
  Pool categoryRounds;      // rounds 1 and 2
  Pool duel;                // round 3
  Pool final;               // the final of a normal match
  Pool sponsorFinal;        // the final of the sponsor's game
};

inline constexpr SetLayout layoutOf(SongSet set) {
  switch (set) {
    case SongSet::Mixed:
      return {350, 349, {0, 249}, {251, 348}, {251, 348}, {0, 249}};
    case SongSet::Polish:
      return {262, 261, {0, 189}, {191, 260}, {191, 260}, {0, 189}};
    case SongSet::English:
      return {358, 315, {0, 314}, {0, 314}, {316, 356}, {0, 314}};
  }
  return {0, 0, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
}

}  // namespace quiz
