#pragma once
// The letter-by-letter rule that judges a typed title: both texts upper-cased
// by the simple (length-keeping) mapping of the device's language, compared
// position by position in UTF-16 units over the title's length.
#include <string>

namespace quiz {

// Mismatching positions of `typed` against `title`. An answer shorter than
// the title counts every position; characters past the title are ignored.
int countBadLetters(const std::string& typed, const std::string& title, const std::string& language);

// Fewer than three bad positions are accepted.
inline constexpr int kBadLettersAccepted = 3;

// The simple upper-case of a UTF-8 text as UTF-16; Turkish and Azeri map
// "i" to "İ".
std::u16string upperCaseUtf16(const std::string& utf8, const std::string& language);

}  // namespace quiz
