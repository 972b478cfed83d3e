#pragma once

#include <string_view>

namespace velmora {

// Whether the text is an address that only a web browser opens: it starts with "http://"
// or "https://" (in any case) and holds no control character or blank.
bool IsWebAddress(std::string_view address);

// Opens a web address in the default browser through the Windows shell's handler for it
// (ShellExecuteW), with no command line made from text. Only what IsWebAddress accepts is
// opened. False when it was not, or the shell could not open it; always false off Windows.
bool OpenWithWindowsShell(std::string_view address);

}  // namespace velmora
