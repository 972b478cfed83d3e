/*
 * Accepts only http or https addresses that have something after the scheme and no control byte or
 * blank. On Windows it hands such an address to the shell as UTF-16; elsewhere the opener always
 * refuses.
 */
#include "platform/WebAddress.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include <string>
#endif

namespace velmora {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != start[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  std::size_t rest = 0;
  if (StartsWithNoCase(address, "http://"))
    rest = 7;
  else if (StartsWithNoCase(address, "https://"))
    rest = 8;
  else
    return false;
  if (address.size() == rest) return false;
  // The unsigned cast keeps UTF-8 bytes at or above 0x80 from reading as negative, so they pass.
  for (const char c : address)
    if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
  return true;
}

#ifdef _WIN32

bool OpenWithWindowsShell(std::string_view address) {
  if (!IsWebAddress(address)) return false;
  // This first pass only measures. MB_ERR_INVALID_CHARS makes malformed UTF-8 give 0, and the
  // address is never empty here, so 0 means failure.
  const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, address.data(),
                                         static_cast<int>(address.size()), nullptr, 0);
  if (size <= 0) return false;
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, address.data(),
                        static_cast<int>(address.size()), wide.data(), size);
  // Values above 32 mean success.
  const auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

#else

bool OpenWithWindowsShell(std::string_view) { return false; }

#endif

}  // namespace velmora
