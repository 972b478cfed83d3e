/*
 * Picks the desktop's browser command by looking for known handlers on the search path. It puts a
 * web address into a command template and splits the result into a program and its arguments.
 * OpenUrl joins these steps: it asks a BrowserCommandSource for its template, builds the command
 * with MakeBrowserCommand, and hands the first word and the rest to a ProgramLauncher.
 */
#include "info/BrowserCommand.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace velmora {

namespace {

constexpr std::string_view kPlaceholder = "%1";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool OnSearchPath(std::string_view searchPath, std::string_view program) {
  std::size_t start = 0;
  // Each ':'-separated folder is tried in turn. After the last one, end is size and start becomes
  // size + 1, which ends the loop. Empty folders, as in "a::b" or an empty path, are skipped.
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(':', start);
    if (end == std::string_view::npos) end = searchPath.size();
    const std::string_view folder = searchPath.substr(start, end - start);
    if (!folder.empty()) {
      const std::filesystem::path file = std::filesystem::path(folder) / program;
      std::error_code error;
      // The non-throwing form is used, so a missing or unreadable file only sets `error` and is no
      // match. Symbolic links are followed.
      const std::filesystem::file_status status = std::filesystem::status(file, error);
      constexpr auto kRunnable = std::filesystem::perms::owner_exec |
                                 std::filesystem::perms::group_exec |
                                 std::filesystem::perms::others_exec;
      // Any one of the three execute bits is enough for the file to count as runnable.
      if (!error && std::filesystem::is_regular_file(status) &&
          (status.permissions() & kRunnable) != std::filesystem::perms::none)
        return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> DesktopCommandTemplate(std::string_view searchPath) {
  // The first program found in this order wins. With only sensible-browser present, the template
  // is "sensible-browser %1".
  for (const std::string_view program : {"xdg-open", "x-www-browser", "sensible-browser"})
    if (OnSearchPath(searchPath, program)) return std::string(program) + " %1";
  return std::nullopt;
}

std::optional<std::string> DesktopBrowserCommand::CommandTemplate() const {
  const char* searchPath = std::getenv("PATH");
  // An unset PATH searches no folder, so no template is returned.
  return DesktopCommandTemplate(searchPath ? searchPath : "");
}

const BrowserCommandSource& DesktopBrowser() {
  // One instance, made on the first call, serves the whole run.
  static const DesktopBrowserCommand source;
  return source;
}

BrowserCommand MakeBrowserCommand(std::string_view commandTemplate, std::string_view address) {
  BrowserCommand command;
  std::size_t addressAt = 0;
  // Only the first "%1" is replaced; a later one stays in the text as it is.
  if (const std::size_t p = commandTemplate.find(kPlaceholder); p != std::string_view::npos) {
    command.Text = std::string(commandTemplate.substr(0, p));
    addressAt = command.Text.size();
    command.Text += address;
    command.Text += commandTemplate.substr(p + kPlaceholder.size());
  } else {
    command.Text = std::string(commandTemplate) + " ";
    addressAt = command.Text.size();
    command.Text += address;
  }
  // [addressAt, addressEnd) marks the address's bytes, so the split below treats them as plain
  // characters. Example: template "open %1" with address "a b" gives Text "open a b", addressAt 5
  // and addressEnd 8. The words are "open" and "a b", because the address's blank does not split.
  const std::size_t addressEnd = addressAt + address.size();

  bool quoted = false;
  bool inWord = false;
  std::string word;
  for (std::size_t i = 0; i < command.Text.size(); ++i) {
    const char c = command.Text[i];
    const bool literal = i >= addressAt && i < addressEnd;
    if (!literal && c == '"') {
      quoted = !quoted;
      inWord = true;  // "" is an empty word
    } else if (!literal && !quoted && IsBlank(c)) {
      // Runs of blanks add no empty words, since inWord is already false after the first blank.
      if (inWord) command.Words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  // An unclosed quote simply runs to the end of the text.
  if (inWord) command.Words.push_back(std::move(word));
  return command;
}

bool OpenUrl(const BrowserCommandSource& source, ProgramLauncher& launcher,
             std::string_view address, ProgramLauncher::Failure failed) {
  const std::optional<std::string> commandTemplate = source.CommandTemplate();
  if (!commandTemplate) return false;
  const BrowserCommand command = MakeBrowserCommand(*commandTemplate, address);
  // An empty template leaves only the address, which is no program to start.
  if (command.Words.empty() || commandTemplate->find_first_not_of(" \t") == std::string::npos)
    return false;
  // `failed` is passed on for a browser that starts and then fails.
  return launcher.Start(command.Words.front(),
                        std::vector<std::string>(command.Words.begin() + 1, command.Words.end()),
                        std::move(failed));
}

}  // namespace velmora
