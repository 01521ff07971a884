#pragma once
// The five settings that live as long as the app process and cross from the
// menu to the match. The match controller inherits them, so they are its
// static members as well.
namespace quiz {

struct SessionFlags {
  static inline bool english = false;      // interface language
  static inline bool mixedSongs = true;    // song set: the mixed catalogue
  static inline bool englishSongs = false; // song set: the English catalogue
  static inline bool polishSongs = false;  // song set: the Polish catalogue
  static inline bool playWithVad = false;  // the sponsor's final-only game

  // Back to the values at process start.
  static void reset() {
    english = false;
    mixedSongs = true;
    englishSongs = false;
    polishSongs = false;
    playWithVad = false;
  }
  // Exactly one song set is in force.
  static void chooseSongs(bool mixed, bool polish, bool englishSet) {
    mixedSongs = mixed;
    polishSongs = polish;
    englishSongs = englishSet;
  }
};

}  // namespace quiz
