#pragma once

#include <string>

namespace velmora {

// A count with its noun in the Russian form the number asks for: `one` for 1, 21, 101;
// `few` for 2-4, 22-24; `many` for 0, 5-20, 25, 111-114.
std::string CountWords(long long count, const char* one, const char* few, const char* many);

}  // namespace velmora
