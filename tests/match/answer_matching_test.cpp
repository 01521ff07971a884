#include <gtest/gtest.h>

#include "match/AnswerMatching.h"

namespace quiz {
namespace {

struct Case {
  const char* typed;
  const char* title;
  int bad;
};

TEST(AnswerMatchingTest, TheLetterByLetterRule) {
  const Case cases[] = {
      {"blue morning", "Blue Morning", 0},
      {"BLUE MORNINX", "Blue Morning", 1},
      {"BLUE MORXINX", "Blue Morning", 2},
      {"BLUX MORXINX", "Blue Morning", 3},
      // shorter than the title: every position counts
      {"Blue Mornin", "Blue Morning", 12},
      // past the title's end nothing counts
      {"Blue Morning!!!", "Blue Morning", 0},
      {"Blue Morning at dawn", "Blue Morning", 0},
      // a doubled space shifts every later position
      {"Blue  Morning", "Blue Morning", 7},
      {"", "Blue Morning", 12},
      {"żółta łódź", "Żółta łódź", 0},
      {"ŻÓŁTA ŁODŹ", "Żółta łódź", 1},
      // diacritics are not folded to their base letters
      {"ZOLTA LODZ", "Żółta łódź", 6},
      // nothing is trimmed
      {" Blue Morning", "Blue Morning", 12},
  };
  for (const Case& c : cases) {
    const int bad = countBadLetters(c.typed, c.title, "pl");
    EXPECT_EQ(bad, c.bad) << '"' << c.typed << "\" for \"" << c.title << '"';
    EXPECT_EQ(bad < kBadLettersAccepted, c.bad < 3) << c.typed;
  }
}

TEST(AnswerMatchingTest, SimpleUpperCasingKeepsLengthsAndFollowsTheLanguage) {
  // ß has no simple capital: it stays, so positions stay aligned.
  EXPECT_EQ(upperCaseUtf16("straße", "de"), u"STRAßE");
  EXPECT_EQ(countBadLetters("STRASSE", "Straße", "de"), 2);
  EXPECT_EQ(upperCaseUtf16("istanbul", "en"), u"ISTANBUL");
  EXPECT_EQ(upperCaseUtf16("istanbul", "tr"), u"İSTANBUL");
  EXPECT_EQ(upperCaseUtf16("ılık", "tr"), u"ILIK");
  // In Turkish a typed dotless capital I is not the title's dotted i.
  EXPECT_EQ(countBadLetters("ISTANBUL", "istanbul", "tr"), 1);
  EXPECT_EQ(countBadLetters("ISTANBUL", "istanbul", "pl"), 0);
  // A character outside the basic plane takes two positions on both sides.
  EXPECT_EQ(countBadLetters("la 𝄞 la", "La 𝄞 La", "en"), 0);
  EXPECT_EQ(upperCaseUtf16("𝄞", "en").size(), 2u);
}

}  // namespace
}  // namespace quiz
