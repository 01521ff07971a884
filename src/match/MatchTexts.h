#pragma once
// The match's captions in both languages, by the label that shows them.
namespace quiz::matchtexts {

struct Caption {
  const char* label;
  const char* english;
  const char* polish;
};

inline constexpr Caption kCaptions[] = {
    {"Instrukcja", "Drag down to choose", "Przeciągnij aby wybrać"},
    {"FinalIntroductoryText", "Quess 7 songs and becoma a real master of songs",
     "Odgadni 7 piosenek i zostan mistrzem piosenek"},
    {"placeholderTextInTheFinal", "Here type the song same", "Tutaj wpisz tytuł piosenki"},
    {"placeholderText", "Here type the song same", "Tutaj wpisz tytuł piosenki"},
    {"winFinalText", "CONGRATULATIONS", "GRATULACJE WYGRALES"},
    {"howMuch", "Earned:", "Wygrana:"},
    {"rateUsText", "Rate us", "Ocen nas"},
    {"rateUsText2", "Rate us", "Ocen nas"},
    {"IlePieniendzyNaKoniec", " 0 $", " 0 zl"},
    {"anotherChanceText", "Another chance?", "Dodatkowa szansa?"},
    {"anotherChanceSubtext", "Do you want to see the add and try one more time",
     "Czy chcesz obejrzec reklame i sprobowac jeszcze raz"},
    {"yesText", "Yes", "Tak"},
    {"noText", "No", "Nie"},
};

// Labels that come as arrays: every element gets the caption.
inline constexpr Caption kArrayCaptions[] = {
    {"IKnowText", "I know", "Wiem"},
    {"checkText", "Check", "Sprawdz"},
};

}  // namespace quiz::matchtexts
