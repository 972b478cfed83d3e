#pragma once

#include <string_view>

namespace velmora {

// Whether a text is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF);
// with `plainLine`, also free of the C0, DEL and C1 control characters, as one line of plain
// text is.
bool IsUtf8(std::string_view text, bool plainLine = false);

}  // namespace velmora
