#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProgramLauncher.h"

namespace velmora {

// The command that opens a web address, with "%1" where the address goes.
class BrowserCommandSource {
 public:
  virtual ~BrowserCommandSource() = default;
  // Nothing when the desktop has no handler for web addresses.
  virtual std::optional<std::string> CommandTemplate() const = 0;
};

// The desktop's handler: "xdg-open %1" when xdg-open is on the search path, else the first
// of x-www-browser and sensible-browser that is; nothing when none is.
class DesktopBrowserCommand final : public BrowserCommandSource {
 public:
  std::optional<std::string> CommandTemplate() const override;
};

// The desktop's handler, for the whole run.
const BrowserCommandSource& DesktopBrowser();

// The same choice over a given search path (folders separated by ':').
std::optional<std::string> DesktopCommandTemplate(std::string_view searchPath);

// A command line: its text and the words it splits into (program first).
struct BrowserCommand {
  std::string Text;
  std::vector<std::string> Words;
};

// Puts the address into the template: the first "%1" is replaced by it, or, without "%1",
// a blank and the address are appended. The text is then split into words at blanks, with
// double quotes of the template grouping words. The address's own characters are never
// syntax: a quote or a blank in it neither opens, closes nor splits a word.
BrowserCommand MakeBrowserCommand(std::string_view commandTemplate, std::string_view address);

// Opens the address with the source's command. False when there is no command or the browser
// could not be started; a browser that starts and then fails is told through `failed`, later.
bool OpenUrl(const BrowserCommandSource& source, ProgramLauncher& launcher,
             std::string_view address, ProgramLauncher::Failure failed);

}  // namespace velmora
