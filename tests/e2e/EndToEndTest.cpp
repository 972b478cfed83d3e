#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The settings file that the program keeps in the user's configuration folder `config`.
fs::path SettingsFileIn(const fs::path& config) {
#ifdef _WIN32
  return config / "velmora" / "velmora.ini";
#else
  return config / "velmora" / "velmora.conf";
#endif
}

// A name for this run's own folder under the temporary folder.
std::string RunTag() {
  return std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Runs the driver in `folder` on the offscreen platform with `config` as the user's
// configuration folder, its output into `out` and its error output into `log`, and waits for it
// to end; a driver still running after a generous deadline is killed. `trace` is the value of
// VELMORA_TRACE_STARTUP, unset when null. The driver's exit code, or a negative ChildRun result.
int RunDriver(const fs::path& folder, const fs::path& config, const fs::path& out,
              const fs::path& log, const char* mode = nullptr, const char* trace = nullptr,
              std::optional<std::string> locale = std::nullopt) {
  ChildRun run;
  run.Program = VELMORA_E2E_DRIVER;
  if (mode) run.Arguments.push_back(mode);
  // The Windows build takes its platform from the command line.
  run.Arguments.insert(run.Arguments.end(), {"-platform", "offscreen"});
  run.Folder = folder;
  run.Environment = {{"QT_QPA_PLATFORM", "offscreen"},
                     {"XDG_CONFIG_HOME", config.string()},
                     {"VELMORA_TRACE_STARTUP", trace ? std::optional<std::string>(trace)
                                                     : std::nullopt},
                     // Russian, whatever the machine speaks (wine tells English)...
                     {"VELMORA_LANGUAGE", "ru"}};
  if (locale) {
    // ... or the system's language as a desktop session sets it: LANG alone.
    for (const char* name : {"VELMORA_LANGUAGE", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      run.Environment.push_back({name, std::nullopt});
    run.Environment.push_back(
        {"LANG", locale->empty() ? std::nullopt : std::optional<std::string>(*locale)});
  }
  run.Output = out;
  run.ErrorOutput = log;
  return RunChild(run);
}

// The text after `prefix` on the line of the driver's output that starts with it.
std::string LineAfter(const std::string& output, const std::string& prefix) {
  const auto start = output.find(prefix);
  if (start == std::string::npos) return {};
  const auto end = output.find('\n', start);
  return output.substr(start + prefix.size(), end - start - prefix.size());
}

// Plays a session on a copy of the sample data with the driver (clicks, or with `mode` its other
// way), then starts the program again on the same settings. The session makes and saves one
// character, "Странник" of the third class at level 120, and leaves an item on the card, map 3
// with monsters drawn, a quest point shown and a loadout filled; the second start shows exactly
// that.
void PlayAndStartAgain(const std::string& tag, const char* mode) {
  const fs::path root =
      fs::temp_directory_path() / ("velmora-e2e-" + tag + "-" + RunTag());
  const fs::path folder = root / "data";
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(VELMORA_SAMPLE_DIR, folder, fs::copy_options::recursive);
  ASSERT_FALSE(fs::exists(folder / "VM-Chars.dat"));

  const fs::path config = root / "config";
  const int status = RunDriver(folder, config, root / "driver.out", root / "driver.log", mode);
  ASSERT_NE(status, kChildKilledAtDeadline) << "the driver did not end\n"
                                            << FileText(root / "driver.log");
  EXPECT_EQ(status, 0) << FileText(root / "driver.log");

  // One record of 150 bytes: the name "Странник" in code page 1251 behind its length byte,
  // the third class, level 120.
  const std::vector<std::uint8_t> bytes = FileBytes(folder / "VM-Chars.dat");
  ASSERT_EQ(bytes.size(), 150u);
  const std::array<std::uint8_t, 9> name = {8, 0xD1, 0xF2, 0xF0, 0xE0, 0xED, 0xED, 0xE8, 0xEA};
  EXPECT_TRUE(std::equal(name.begin(), name.end(), bytes.begin()));
  EXPECT_EQ(bytes[21], 3);
  EXPECT_EQ(bytes[22], 120);
  // The save leaves no temporary file behind.
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_NE(entry.path().filename().string().rfind("VM-Chars.dat.tmp", 0), 0u) << entry.path();

  EXPECT_TRUE(fs::is_regular_file(SettingsFileIn(config)));
  const std::string left = LineAfter(FileText(root / "driver.out"), "left: ");
  EXPECT_EQ(left.find("item=0 "), std::string::npos) << left;
  EXPECT_NE(left.find(" map=3 monsters="), std::string::npos) << left;
  EXPECT_EQ(left.find("quest=0 "), std::string::npos) << left;
  // The loadout's code ends the line: an empty loadout's has 8 digits, one with items more.
  const std::string loadoutHead = " loadout=VM1-L-";
  const auto loadout = left.find(loadoutHead);
  EXPECT_NE(loadout, std::string::npos) << left;
  if (loadout != std::string::npos) EXPECT_GT(left.size() - loadout - loadoutHead.size(), 8u);
  const int again = RunDriver(folder, config, root / "report.out", root / "report.log", "--report");
  EXPECT_EQ(again, 0) << FileText(root / "report.log");
  EXPECT_EQ(LineAfter(FileText(root / "report.out"), "shown: "), left);
  fs::remove_all(root);
}

// The whole program on the full sample data: loading, every page used with clicks, a character
// saved with "Добавить", the window closed; the roster is in the characters file afterwards, and
// a second start shows the item, monsters and quest point the first one closed on.
TEST(EndToEnd, SessionOnTheSampleDataSavesTheNewCharacter) { PlayAndStartAgain("clicks", nullptr); }

// The same by keyboard alone: Ctrl+N, Tab, Space, Enter, arrows and typing make and save the
// character, find and upgrade an item, draw a monster and show a quest point.
TEST(EndToEnd, KeyboardOnlySessionSavesTheNewCharacter) {
  PlayAndStartAgain("keys", "--keyboard");
}

// The phases of the start-up trace's lines ("velmora start-up <ms> ms  <phase>"), in order;
// every line of the text that is not such a line is left out.
std::vector<std::string> TracedPhases(const std::string& text) {
  static const std::regex line(R"(velmora start-up +[0-9]+\.[0-9] ms  (.+))");
  std::vector<std::string> phases;
  std::istringstream lines(text);
  for (std::string each; std::getline(lines, each);)
    if (std::smatch match; std::regex_match(each, match, line)) phases.push_back(match[1]);
  return phases;
}

std::ptrdiff_t PlaceOf(const std::vector<std::string>& phases, const std::string& phase) {
  const auto found = std::find(phases.begin(), phases.end(), phase);
  return found == phases.end() ? -1 : found - phases.begin();
}

// VELMORA_TRACE_STARTUP=1 writes each start-up phase once to the error output as it is reached;
// unset, the program writes no trace at all. Where the wait's work, the timer and the paints fall
// depends on the machine's speed, so those phases are checked against their bounds only.
TEST(StartupTrace, PhasesInTheOrderReachedOnlyWhenAskedFor) {
  const fs::path root = fs::temp_directory_path() / ("velmora-trace-" + RunTag());
  const fs::path folder = root / "data";
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(VELMORA_SAMPLE_DIR, folder, fs::copy_options::recursive);
  const fs::path config = root / "config";

  const int traced =
      RunDriver(folder, config, root / "traced.out", root / "traced.log", "--report", "1");
  const std::string log = FileText(root / "traced.log");
  ASSERT_EQ(traced, 0) << log;
  const std::vector<std::string> phases = TracedPhases(log);
  const std::vector<std::string> steady = {"main",
                                           "application made",
                                           "skin applied",
                                           "main window made, roster read",
                                           "loading window made, its timer started",
                                           "interface font added",
                                           "loading window shown",
                                           "tables built, quests read",
                                           "pages built",
                                           "maps loaded",
                                           "pictures loaded",
                                           "loading sequence done",
                                           "session restored",
                                           "main window shown"};
  struct Floating {
    const char* phase;
    const char* after;
    const char* before;  // null: any time after
    bool always;
  };
  const Floating floating[] = {
      {"loading window painted", "loading window shown", "maps loaded", true},
      {"timer fired, loading sequence started", "loading window shown", "maps loaded", true},
      // The reading ahead may not finish before the timer; the sequence then reads the rest.
      {"files read ahead", "pages built", "timer fired, loading sequence started", false},
      // The driver may close the window before it is first painted.
      {"main window painted", "main window shown", nullptr, false},
  };
  std::vector<std::string> inSteadyOrder;
  std::copy_if(phases.begin(), phases.end(), std::back_inserter(inSteadyOrder),
               [&](const std::string& phase) {
                 return std::find(steady.begin(), steady.end(), phase) != steady.end();
               });
  EXPECT_EQ(inSteadyOrder, steady) << log;
  std::size_t known = steady.size();
  for (const Floating& f : floating) {
    const auto place = PlaceOf(phases, f.phase);
    if (place < 0) {
      EXPECT_FALSE(f.always) << f.phase << " missing\n" << log;
      continue;
    }
    ++known;
    EXPECT_GT(place, PlaceOf(phases, f.after)) << f.phase << "\n" << log;
    if (f.before) {
      EXPECT_LT(place, PlaceOf(phases, f.before)) << f.phase << "\n" << log;
    }
  }
  EXPECT_EQ(phases.size(), known) << "a phase twice or one not known here\n" << log;

  const int quiet = RunDriver(folder, config, root / "quiet.out", root / "quiet.log", "--report");
  ASSERT_EQ(quiet, 0) << FileText(root / "quiet.log");
  EXPECT_EQ(FileText(root / "quiet.log").find("velmora start-up"), std::string::npos)
      << FileText(root / "quiet.log");
  fs::remove_all(root);
}

#ifndef _WIN32
// The interface speaks the system's language when it is not Russian, and Russian for a Russian
// locale or where none is set; the whole program chooses before its first window.
TEST(SystemLanguage, EnglishForAnotherLocaleRussianForRussianOrNone) {
  const fs::path root = fs::temp_directory_path() / ("velmora-locale-" + RunTag());
  const fs::path folder = root / "data";
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(VELMORA_SAMPLE_DIR, folder, fs::copy_options::recursive);
  const std::string russian = "Персонаж|Экипировка|?|?|Квесты|Монстры|Информация|Комплект";
  const std::string english = "Character|Equipment|?|?|Quests|Monsters|Info|Loadout";
  const struct {
    const char* locale;  // "" leaves LANG unset
    const std::string& tabs;
  } cases[] = {{"en_US.UTF-8", english}, {"de_DE.UTF-8", english},
               {"fr_FR", english},       {"ru_RU.UTF-8", russian},
               {"C", russian},           {"POSIX", russian},
               {"C.UTF-8", russian},     {"", russian}};
  int run = 0;
  for (const auto& c : cases) {
    const fs::path config = root / ("config" + std::to_string(run));
    const fs::path out = root / ("locale" + std::to_string(run) + ".out");
    const fs::path log = root / ("locale" + std::to_string(run++) + ".log");
    ASSERT_EQ(RunDriver(folder, config, out, log, "--report", nullptr, std::string(c.locale)), 0)
        << c.locale << "\n"
        << FileText(log);
    EXPECT_EQ(LineAfter(FileText(out), "tabs: "), c.tabs) << c.locale;
  }
  fs::remove_all(root);
}
#endif

}  // namespace
}  // namespace velmora::testing
