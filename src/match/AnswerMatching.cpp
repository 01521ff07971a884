/*
 * Judges a typed title by turning both texts into upper-case UTF-16 of unchanged length and
 * counting the positions that differ.
 */
#include "match/AnswerMatching.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace quiz {

namespace {
std::u16string toUtf16(const std::string& utf8) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  // This call only measures. It leaves a buffer overflow status, which must be reset because ICU
  // functions do nothing when entered with an error. Malformed bytes become U+FFFD instead of
  // failing.
  u_strFromUTF8WithSub(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                       &status);
  std::u16string utf16(static_cast<std::size_t>(length), u'\0');
  status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(utf16.data()), length, &length, utf8.data(),
                       static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return std::u16string();
  return utf16;
}

bool turkic(const std::string& language) {
  // Two letters are enough, so "tr-TR" matches too.
  const std::string code = language.substr(0, 2);
  return code == "tr" || code == "az";
}
}  // namespace

std::u16string upperCaseUtf16(const std::string& utf8, const std::string& language) {
  const std::u16string text = toUtf16(utf8);
  const bool dottedCapitalI = turkic(language);
  std::u16string upper;
  upper.reserve(text.size());
  const UChar* units = reinterpret_cast<const UChar*>(text.data());
  const int32_t length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    // Reads a surrogate pair as one character and moves i by one or two units, so the loop has no
    // step of its own.
    U16_NEXT(units, i, length, c);
    UChar32 u = (dottedCapitalI && c == U'i') ? UChar32{0x0130} : u_toupper(c);
    // Keep the length: a mapping that would change it leaves the character.
    if (U16_LENGTH(u) != U16_LENGTH(c)) u = c;
    UChar buffer[2];
    int32_t written = 0;
    U16_APPEND_UNSAFE(buffer, written, u);
    upper.append(reinterpret_cast<const char16_t*>(buffer), static_cast<std::size_t>(written));
  }
  return upper;
}

int countBadLetters(const std::string& typed, const std::string& title, const std::string& language) {
  const std::u16string answer = upperCaseUtf16(typed, language);
  const std::u16string correct = upperCaseUtf16(title, language);
  int bad = 0;
  for (std::size_t i = 0; i < correct.size(); ++i)
    if (answer.size() < correct.size() || answer[i] != correct[i]) ++bad;
  return bad;
}

}  // namespace quiz
