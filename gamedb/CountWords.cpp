/*
 * Picks the Russian noun form for a count from its last two digits.
 */
#include "gamedb/CountWords.h"

namespace velmora {

std::string CountWords(long long count, const char* one, const char* few, const char* many) {
  const long long magnitude = count < 0 ? -count : count;
  const long long tens = magnitude % 100, ones = magnitude % 10;
  const char* word = many;
  // Endings 11 to 14 always take many, so 112 is many while 122 is few.
  if (tens < 11 || tens > 14) {
    if (ones == 1)
      word = one;
    else if (ones >= 2 && ones <= 4)
      word = few;
  }
  return std::to_string(count) + " " + word;
}

}  // namespace velmora
