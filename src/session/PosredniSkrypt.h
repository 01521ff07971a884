#pragma once
// The player count on its way from the menu to the match. It rides on the
// menu object tagged "Dont", which is kept alive across the scene load.
// One player: both false; two: dwaGracze; three: both true.
namespace quiz {

struct PosredniSkrypt {
  bool dwaGracze = false;
  bool trzeGracze = false;
};

inline constexpr const char* kCarrierTag = "Dont";

}  // namespace quiz
