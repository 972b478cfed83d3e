#include <gtest/gtest.h>

#include <string>

#include "platform/WebAddress.h"

namespace velmora {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithoutBlanksAreWebAddresses) {
  struct Case {
    std::string address;
    bool web;
  };
  const Case cases[] = {
      {"https://www.example.com/", true},
      {"http://forum.example.org/ru/", true},
      {"HTTPS://WWW.EXAMPLE.COM", true},
      {"https://example.com/путь", true},
      {"https://", false},
      {"http:/example.com", false},
      {"ftp://example.com/", false},
      {"file:///C:/Windows/System32/calc.exe", false},
      {"C:\\Windows\\System32\\cmd.exe", false},
      {"javascript:alert(1)", false},
      {" https://example.com/", false},
      {"https://example.com/ /c calc", false},
      {"https://example.com/\t", false},
      {"https://example.com/\nx", false},
      {std::string("https://example.com/\0x", 22), false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(IsWebAddress(c.address), c.web);
  }
}

// Nothing but a web address ever reaches the shell, which would start a program or open a
// file by its name as readily as a page.
TEST(WebAddress, TheShellIsNeverAskedToOpenAnythingElse) {
  for (const char* address : {"C:\\Windows\\System32\\cmd.exe", "file:///C:/", "calc", ""}) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(OpenWithWindowsShell(address));
  }
}

}  // namespace
}  // namespace velmora
