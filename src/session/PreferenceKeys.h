#pragma once
// Every key of the player's profile in the preference store, with its type.
namespace quiz::prefkey {

// string: "NO" once a match has started on this device
inline constexpr const char* started = "started";
// int: starting value of a match's running money total
inline constexpr const char* all_earned = "all_earned";
// int: 1 once a normal (non-sponsor) match has started
inline constexpr const char* gra = "gra";
// int: normal matches started
inline constexpr const char* LiczbaGier = "LiczbaGier";
// int: finals won
inline constexpr const char* WygranaMoney = "WygranaMoney";
// int: money won over all matches
inline constexpr const char* Fortuna = "Fortuna";
// float: progress towards the next level, 1.0 is a full bar
inline constexpr const char* lvl = "lvl";
// float: the player's level, a whole number
inline constexpr const char* Poziom = "Poziom";
// float: version of the level system; the current one is 980
inline constexpr const char* lvlExpStart = "lvlExpStart";
inline constexpr float kLevelSystemVersion = 980.0f;
// string: "Done" once the one-time statistics reset has run
inline constexpr const char* Cashback = "Cashback";
// int: match launches from the menu; drives the rating prompt
inline constexpr const char* How_many_Cb = "How_many_Cb";
// string: "tak" once the player has used a rate or leave button
inline constexpr const char* oceniono = "oceniono";
// string: the player's nickname
inline constexpr const char* nick = "nick";
// string: "Activee" once the promotion counter has been set up
inline constexpr const char* SetTolvane = "SetTolvane";
// int: the promotion counter; 10 or more opens the promotion panel
inline constexpr const char* Tolvane = "Tolvane";

}  // namespace quiz::prefkey
