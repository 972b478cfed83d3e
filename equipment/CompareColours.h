#pragma once

#include "draw/DrawList.h"

namespace velmora {

// The colours of a better and a worse line where two items are weighed: the comparison
// window's differences, and what putting the viewed item into the set would change.
inline constexpr Colour kBetterLineColour{0x6E, 0xE0, 0x6E};
inline constexpr Colour kWorseLineColour{0xFF, 0xA0, 0x50};

}  // namespace velmora
