/*
 * Holds the menu's fixed wording as compile-time tables, with English and Polish side by side so
 * that one pass can switch the whole screen. StartGry checks at construction that the scene has
 * each caption's object, and writeTexts() later walks the same table to fill the labels. The rank
 * table reuses the row type, but Rangi() picks its row by position from the stored level.
 */
#pragma once
// The menu's captions in both languages, by the label that shows them.
namespace quiz::menutexts {

struct Caption {
  // In kCaptions this is the name of a scene object. In kRanks it is just the level as text, and
  // Rangi() doesn't look it up.
  const char* label;
  const char* english;
  const char* polish;
};

// A new row needs an object of the same name in the menu layout, with a label to write to, because
// bindObjects() requires each name and writeTexts() writes through its label.
inline constexpr Caption kCaptions[] = {
    {"languageText", "English", "Polski"},
    {"StartText", "Start", "Rozpocznij"},
    {"addTheSongText", "Add the song", "Dodaj piosenke"},
    {"regulationsText", "Rules", "Zasady"},
    {"finalText", "Play the final", "Zagraj final"},
    {"results", "Results", "Wyniki"},
    {"exitText", "Leave", "Wyjdz"},
    {"sendText", "Send", "Wyslij"},
    {"thankYouText", "Thank you for proposing the song. It will be added soon",
     "Dziękujemy za przesłanie piosenki. Wktótce zostanie ona dodana"},
    {"addText", "Type the title of the song, which you want to be in the game",
     "Wpisz nazwe piosenki, która ma zostac dodana do gry"},
    {"placeholderText", "Here type the song name", "Tutaj wpisz nazwe piosenki"},
    {"onePlayerText", "1 Player", "1 Gracz"},
    {"twoPlayersText", "2 Players", "2 Graczy"},
    {"threePlayersText", "3 Players", "3 Graczy"},
    {"howManyPlayersText", "Choose the number of players", "Wybierz liczbe graczy"},
    {"downloadTolvaneText", "Download #Tolvane", "Pobierz #Tolvane"},
    {"maybeLaterText", "Maybe later", "Moze pózniej"},
    {"rateUsTextMain", "Please, rate us", "Prosimy, ocen nas"},
    {"rateUsTextMain2", "Please, rate us", "Prosimy, ocen nas"},
    {"rateUsTextOpinion", "Your opinion is extremly important to us", "Twoja opinia jest dla nas bardzo wazna"},
    {"rateUsTextNotNow", "Not now", "Nie teraz"},
    {"rateUsTextRate", "Rate use", "Ocen"},
    {"rateUsTextleave", "Leave", "Wyjdz"},
    {"seeTo", "Check it", "Sprawdz tez"},
};

// Ranks by whole level; level 9 and above is the last.
inline constexpr Caption kRanks[] = {
    {"0", "Range: Amateur", "Range: Amator"},
    {"1", "Range: Beginner", "Range: Poczatkujacy"},
    {"2", "Range: Gold Novice", "Range: Nowicjusz"},
    {"3", "Range: Listener", "Range: Sluchacz"},
    {"4", "Range: Pretty Player", "Range: Srebrny gracz"},
    {"5", "Range: Golden Player", "Range: Zloty gracz"},
    {"6", "Range: Professional", "Range: Profesjonalista"},
    {"7", "Range: Expert", "Range: Ekspert"},
    {"8", "Range: One note", "Range: Po jednej"},
    {"9", "Range: Boss", "Range: Boss"},
};

}  // namespace quiz::menutexts
