/*
 * Turns Windows error numbers into std::error_code values, and is built only on Windows.
 * Win32Error moves a few common numbers into the generic category, so their value and text become
 * the portable ones. Every other number keeps its value in one win32 category, which asks the
 * system for its text and still lets some numbers compare equal to std::errc values.
 */
#include "platform/Win32Error.h"

#ifdef _WIN32
#include <windows.h>

#include <string>

namespace velmora {

namespace {

class Win32Category final : public std::error_category {
 public:
  const char* name() const noexcept override { return "win32"; }

  // The system allocates the text, and LocalFree releases it once it is copied. A number the
  // system has no text for gives "Windows error N".
  std::string message(int code) const override {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) return "Windows error " + std::to_string(static_cast<unsigned>(code));
    std::wstring wide(text, length);
    ::LocalFree(text);
    // The system's texts end in a full stop and a line break; callers add their own.
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ' ||
                             wide.back() == L'.'))
      wide.pop_back();
    // Two passes: the first measures the UTF-8 length, and the second fills a string of that size.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                            nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                          bytes, nullptr, nullptr);
    return utf8;
  }

  // These numbers stay win32 codes with the system's text, yet compare equal to the portable
  // conditions: ERROR_ACCESS_DENIED == std::errc::permission_denied holds.
  std::error_condition default_error_condition(int code) const noexcept override {
    switch (code) {
      case ERROR_ACCESS_DENIED:
        return std::errc::permission_denied;
      case ERROR_SHARING_VIOLATION:
      case ERROR_LOCK_VIOLATION:
        return std::errc::device_or_resource_busy;
      case ERROR_INVALID_NAME:
        return std::errc::invalid_argument;
      default:
        return std::error_condition(code, *this);
    }
  }
};

// One function-local instance built on first use; categories compare by address, so every code
// must share it.
const Win32Category& Category() {
  static const Win32Category category;
  return category;
}

}  // namespace

std::error_code Win32Error(unsigned long code) {
  switch (code) {
    case ERROR_SUCCESS:
      return std::make_error_code(std::errc::io_error);  // a failure that gave no reason
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(std::errc::file_exists);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_DIRECTORY:
      return std::make_error_code(std::errc::not_a_directory);
    default:
      return std::error_code(static_cast<int>(code), Category());
  }
}

// GetLastError belongs to the calling thread and later calls overwrite it, so this must run
// straight after the failing call.
std::error_code LastWin32Error() { return Win32Error(::GetLastError()); }

}  // namespace velmora

#endif
