#pragma once

#include <cstddef>
#include <vector>

#include "draw/DrawList.h"

namespace velmora {

// Entry k (0 to 255) of the spawn colour ramp: grey (128,128,127) through yellow to red.
Colour SpawnRampColour(int k);

// One colour per selected monster, from the top: blue for one; blue and red for two; for
// three or more, ramp entries spread evenly from the first (grey) to the last (red).
std::vector<Colour> SpawnColours(std::size_t count);

}  // namespace velmora
