/*
 * Checks how a command template and an address become a display text and an argument list, how
 * OpenUrl starts that list through a launcher and reports failures, and which desktop program
 * DesktopCommandTemplate picks from a search path. The case tables compare Text and Words
 * separately, since an address with blanks shows as loose words in Text yet stays one argument in
 * Words. DesktopCommandTest builds two temporary folders for each test and fills them with small
 * script files to search.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "info/BrowserCommand.h"
#include "tests/fakes/RecordingLauncher.h"

namespace velmora {
namespace {

using testing::RecordingLauncher;

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// Its '?' and '&' must reach both Text and Words unchanged.
constexpr char kAddress[] = "https://www.example.com/page?a=1&b=2";

struct CommandCase {
  const char* name;
  const char* commandTemplate;
  const char* address;
  const char* text;
  Words words;
};

TEST(BrowserCommandTest, SubstitutesTheAddressAndSplitsTheCommand) {
  // A template without %1 gets the address as a last word, a second %1 stays literal, a quoted
  // empty word survives as an empty argument, and runs of blanks and tabs only separate words.
  const CommandCase cases[] = {
      {"quoted program, option, quoted %1",
       R"("C:\Program Files\Web\web.exe" -nohome "%1")",
       kAddress,
       R"("C:\Program Files\Web\web.exe" -nohome "https://www.example.com/page?a=1&b=2")",
       {R"(C:\Program Files\Web\web.exe)", "-nohome", kAddress}},
      {"only a program path",
       "/usr/bin/web",
       kAddress,
       "/usr/bin/web https://www.example.com/page?a=1&b=2",
       {"/usr/bin/web", kAddress}},
      {"%1 twice: only the first is replaced",
       R"(web "%1" --again %1)",
       kAddress,
       R"(web "https://www.example.com/page?a=1&b=2" --again %1)",
       {"web", kAddress, "--again", "%1"}},
      {"%1 not in quotes, address with blanks",
       "web %1 --new",
       "https://example.org/a b",
       "web https://example.org/a b --new",
       {"web", "https://example.org/a b", "--new"}},
      {"template ending in %1",
       "xdg-open %1",
       kAddress,
       "xdg-open https://www.example.com/page?a=1&b=2",
       {"xdg-open", kAddress}},
      {"blanks and tabs between words",
       "  web\t -x   %1  ",
       "u",
       "  web\t -x   u  ",
       {"web", "-x", "u"}},
      {"empty quoted word", R"(web "" %1)", "u", R"(web "" u)", {"web", "", "u"}},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BrowserCommand command = MakeBrowserCommand(c.commandTemplate, c.address);
    EXPECT_EQ(command.Text, c.text);
    EXPECT_EQ(command.Words, c.words);
  }
}

// Nothing in an address is syntax: it reaches the program as one argument, whether the
// template quotes it or not.
TEST(BrowserCommandTest, HostileAddressesStayOneArgument) {
  const char* const addresses[] = {
      R"(https://example.com/"; touch pwned; ")",
      "https://example.com/a;touch pwned",
      "https://example.com/$(touch pwned)",
      "https://example.com/`touch pwned`",
      "https://example.com/a b\" c && rm -rf ~ | cat '",
      "\"",
  };
  // The third template has no %1, so the appended address must stay one argument too.
  for (const char* commandTemplate : {"xdg-open %1", R"(xdg-open "%1")", "xdg-open"}) {
    for (const char* address : addresses) {
      SCOPED_TRACE(::testing::Message() << commandTemplate << " <- " << address);
      EXPECT_EQ(MakeBrowserCommand(commandTemplate, address).Words, (Words{"xdg-open", address}));
    }
  }
}

// Gives OpenUrl the template it was made with, or none, so each test picks what the lookup finds.
class FakeSource final : public BrowserCommandSource {
 public:
  explicit FakeSource(std::optional<std::string> value) : value_(std::move(value)) {}
  std::optional<std::string> CommandTemplate() const override { return value_; }

 private:
  std::optional<std::string> value_;
};

TEST(BrowserCommandTest, OpenUrlStartsTheProgramWithItsArguments) {
  RecordingLauncher launcher;
  int failures = 0;
  const auto failed = [&failures] { ++failures; };
  // The quoted program path with a blank stays one word, and the quotes around %1 do not reach the
  // argument.
  EXPECT_TRUE(OpenUrl(FakeSource(R"("/opt/web browser/web" --new-window "%1")"), launcher, kAddress,
                      failed));
  EXPECT_EQ(launcher.started,
            (std::vector<Words>{{"/opt/web browser/web", "--new-window", kAddress}}));
  // A browser that fails after it started is told through the caller's failure.
  EXPECT_EQ(failures, 0);
  // A failure after a successful start reaches the caller only through the callback, since OpenUrl
  // has already returned true.
  launcher.EndWithError(0);
  EXPECT_EQ(failures, 1);
  // A browser that cannot be started is a failure to report, not a link opened.
  launcher.fails = true;
  // With fails set the launcher refuses to start, and OpenUrl returns false.
  EXPECT_FALSE(OpenUrl(FakeSource("web %1"), launcher, kAddress, failed));
}

TEST(BrowserCommandTest, OpenUrlStartsNothingWithoutACommand) {
  // No handler at all, and an empty or blank one: the address alone is no program.
  for (const std::optional<std::string>& value :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("  ")}) {
    RecordingLauncher launcher;
    EXPECT_FALSE(OpenUrl(FakeSource(value), launcher, kAddress, {}));
    // An empty started list shows no start was even attempted.
    EXPECT_TRUE(launcher.started.empty());
  }
}

class DesktopCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "the Linux desktop's browser command; Windows has it in its registry";
#endif
    // The random seed and the test name keep each test's folder apart, and removing it first
    // clears what an interrupted run left.
    root_ =
        fs::temp_directory_path() /
        ("velmora-browser-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Program(const char* folder, const char* name, bool executable = true) {
    const fs::path file = root_ / folder / name;
    std::ofstream(file) << "#!/bin/sh\n";
    // owner_all makes the file runnable by its owner; owner_read alone leaves a plain file the
    // lookup must skip.
    fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read);
  }
  // The doubled colon puts an empty entry between the folders; programs in b are still found past
  // it.
  std::string SearchPath() const { return (root_ / "a").string() + "::" + (root_ / "b").string(); }

  fs::path root_;
};

TEST_F(DesktopCommandTest, PrefersXdgOpenThenTheBrowserAlternatives) {
  // With no such program, or an empty search path, there is no template.
  EXPECT_EQ(DesktopCommandTemplate(SearchPath()), std::nullopt);
  EXPECT_EQ(DesktopCommandTemplate(""), std::nullopt);

  Program("b", "sensible-browser");
  EXPECT_EQ(DesktopCommandTemplate(SearchPath()), "sensible-browser %1");
  Program("a", "x-www-browser");
  EXPECT_EQ(DesktopCommandTemplate(SearchPath()), "x-www-browser %1");
  // xdg-open in b wins over x-www-browser in a, so preference goes by program name, not by folder
  // order.
  Program("b", "xdg-open");
  EXPECT_EQ(DesktopCommandTemplate(SearchPath()), "xdg-open %1");
}

TEST_F(DesktopCommandTest, SkipsFilesThatCannotRun) {
  // A folder named xdg-open exists but is not a program, so the lookup moves on to the next name.
  fs::create_directories(root_ / "a" / "xdg-open");  // a folder of that name
  Program("b", "x-www-browser", false);              // not executable
  Program("b", "sensible-browser");
  EXPECT_EQ(DesktopCommandTemplate(SearchPath()), "sensible-browser %1");
}

}  // namespace
}  // namespace velmora
