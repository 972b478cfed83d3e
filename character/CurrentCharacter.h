#pragma once

#include <functional>

#include "character/CharacterRecord.h"

namespace velmora {

// How a page reads the current character of the roster: asked anew each time it is needed,
// since the roster's storage moves when characters are added.
using CurrentCharacter = std::function<const CharacterType&()>;

}  // namespace velmora
