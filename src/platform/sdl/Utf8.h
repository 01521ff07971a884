#pragma once
// The little UTF-8 arithmetic that text entry needs: fields count their
// length in characters, and Backspace removes a whole character.
#include <cstddef>
#include <string>

namespace quiz::sdl {

inline bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline std::size_t utf8Length(const std::string& text) {
  std::size_t count = 0;
  for (char c : text)
    if (!isContinuationByte(c)) ++count;
  return count;
}

// Removes the last character; false when there was none.
inline bool popLastCharacter(std::string& text) {
  if (text.empty()) return false;
  std::size_t at = text.size() - 1;
  while (at > 0 && isContinuationByte(text[at])) --at;
  text.erase(at);
  return true;
}

// The longest head of `text` that holds at most `characters` characters.
inline std::string firstCharacters(const std::string& text, std::size_t characters) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isContinuationByte(text[i])) {
      if (count == characters) return text.substr(0, i);
      ++count;
    }
  }
  return text;
}

}  // namespace quiz::sdl
