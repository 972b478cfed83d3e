#pragma once

#include <system_error>

namespace velmora {

// A Windows error (GetLastError) as an error code: the common ones as their portable
// std::errc, so callers test them alike on every system; the rest with the system's own text.
std::error_code Win32Error(unsigned long code);

// The last Windows error of this thread.
std::error_code LastWin32Error();

}  // namespace velmora
