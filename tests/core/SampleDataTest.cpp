// Reads the generated sample data back with readers written from the file formats alone.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// This file's own tables, built by its tests.
GameDatabase tables;

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The eight map bitmaps the generator must write under Maps; quest map numbers are checked against
// the range 1 to 8.
const std::array<const char*, 8> kMapNames = {"BloodyIce",     "DesertScream", "GreenDespair",
                                              "PortLux",       "FortRuina",    "UndeadGround",
                                              "ForgottenRuin", "Lakeside"};

// Reads the whole file as binary. A file that cannot be opened yields an empty vector, which the
// callers' size checks then reject.
Bytes ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opens in text mode, so on Windows a CRLF arrives as a single '\n', which the one-line check in
// ReportsOneLineAndFails relies on.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the generator; returns the exit status as std::system reports it.
int RunGenerator(const fs::path& folder, const fs::path& errors) {
  // The tool path comes from the VELMORA_SAMPLEDATA_TOOL macro. Both paths are quoted in case they
  // contain spaces, and the tool's standard error goes to the errors file so a failing test can
  // print it.
  std::string command = std::string("\"") + VELMORA_SAMPLEDATA_TOOL + "\" \"" + folder.string() +
                        "\" 2>\"" + errors.string() + "\"";
#ifdef _WIN32
  command = "\"" + command + "\"";  // cmd takes off the first and the last quote
#endif
  // The meaning of std::system's status depends on the platform; the tests only compare it with 0.
  return std::system(command.c_str());
}

// The random number only makes a clash with another run unlikely; nothing checks that the folder
// is new.
fs::path UniqueTempFolder() {
  return fs::temp_directory_path() /
         ("velmora-sampledata-" + std::to_string(std::random_device{}()));
}

// Reads size bytes starting at at as a little-endian unsigned value, building it from the highest
// byte down; the bytes 0x36 0 0 0 give 54. There is no bounds check, so callers must make sure at
// + size fits.
std::uint32_t Le(const Bytes& b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
// Cyan is the ground colour expected at the top-left pixel of a picture, and no map may contain
// it.
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// An uncompressed 24-bit Windows bitmap.
struct Bitmap {
  int width = 0;
  int height = 0;
  Bytes data;
  // Where the pixel data starts in data, taken from header offset 10.
  std::size_t offset = 0;
  // Length of one stored row in bytes, padded to a multiple of 4.
  std::size_t stride = 0;
  // True when the header height is positive, which means the first stored row is the bottom one.
  bool bottomUp = true;

  // Returns the pixel at column x and row y, with y counted from the top: in a bottom-up image of
  // 512 rows, y = 0 reads stored row 511. The file stores blue, green, red, hence the reversed
  // indices. x and y are not range-checked.
  Rgb At(int x, int y) const {
    const std::size_t row = bottomUp ? height - 1 - y : y;
    const std::size_t at = offset + row * stride + 3 * static_cast<std::size_t>(x);
    return {data[at + 2], data[at + 1], data[at]};
  }
};

// Accepts only the BMP layout these tests need and returns nullopt for anything else, so a test
// can ASSERT on has_value before reading pixels.
std::optional<Bitmap> ReadBitmap(const fs::path& file) {
  Bitmap bmp;
  bmp.data = ReadAll(file);
  const Bytes& b = bmp.data;
  // 54 bytes are the 14-byte file header plus the 40-byte info header.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  // Offset 2 holds the file size, which must equal the real size; offset 14 holds the info header
  // size, which must be at least 40.
  if (Le(b, 2, 4) != b.size() || Le(b, 14, 4) < 40) return std::nullopt;
  // One colour plane, 24 bits per pixel and compression 0, meaning none.
  if (Le(b, 26, 2) != 1 || Le(b, 28, 2) != 24 || Le(b, 30, 4) != 0) return std::nullopt;
  bmp.width = static_cast<std::int32_t>(Le(b, 18, 4));
  // Read as signed, because a negative height means the rows are stored top-down.
  const auto height = static_cast<std::int32_t>(Le(b, 22, 4));
  bmp.bottomUp = height > 0;
  bmp.height = std::abs(height);
  bmp.offset = Le(b, 10, 4);
  // Rows are padded to a multiple of 4 bytes: width 512 gives 1536, and width 135 gives 405,
  // rounded up to 408.
  bmp.stride = (static_cast<std::size_t>(bmp.width) * 3 + 3) / 4 * 4;
  // Rejects a width of zero or less, and pixel data that would run past the end of the file.
  if (bmp.width <= 0 || bmp.offset + bmp.stride * bmp.height > b.size()) return std::nullopt;
  return bmp;
}

// Quest coordinates of a map pixel: the diamond with its origin at the middle of the
// bottom edge, x up-right, y up-left, 512 * 0.7 pixels per 255 units.
std::pair<double, double> QuestCoordinates(double px, double py) {
  // 255 quest units span 512 * 0.7 = 358.4 pixels, so one unit is about 1.405 pixels.
  const double unit = 512 * 0.7 / 255;
  const double bx = px - 256;
  // Moves the origin to the bottom middle with y pointing up: pixel (256, 512) becomes (0, 0) and
  // so quest (0, 0).
  const double by = 512 - py;
  // Rotates by 45 degrees and scales to units: bx = 0, by = 100 gives x = y ≈ 50.3.
  return {(bx + by) / std::sqrt(2.0) / unit, (by - bx) / std::sqrt(2.0) / unit};
}

// The margin is in quest units: a negative margin widens the diamond and a positive one narrows
// it.
bool InDiamond(double px, double py, double margin) {
  const auto [x, y] = QuestCoordinates(px, py);
  return x >= margin && y >= margin && x <= 255 - margin && y <= 255 - margin;
}

// Lists the names directly in the folder only, not recursively.
std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Goes through rows 1 to HighSlot of the shared tables, so it needs SetUpTestSuite to have run. A
// row with an empty Picture adds nothing, and rows that share a picture collapse into one name.
std::set<std::string> EquipmentPictures() {
  std::set<std::string> names;
  for (std::size_t row = 1; row <= tables.Equipment.HighSlot(); ++row)
    if (!tables.Equipment[row].Picture.empty()) names.insert(tables.Equipment[row].Picture);
  return names;
}

std::set<std::string> MonsterPictures() {
  std::set<std::string> names;
  for (std::size_t row = 1; row <= tables.Monsters.HighSlot(); ++row)
    if (!tables.Monsters[row].Picture.empty()) names.insert(tables.Monsters[row].Picture);
  return names;
}

class SampleDataTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite: it fills the shared tables, then generates into root_/a. The
  // status is stored rather than asserted, so each test can fail with the tool's own error text.
  static void SetUpTestSuite() {
    BuildAllTables(tables);
    root_ = UniqueTempFolder();
    fs::create_directories(root_);
    status_ = RunGenerator(Folder(), root_ / "errors-a.txt");
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    // Errors are ignored, so a failed cleanup does not fail the suite.
    fs::remove_all(root_, ignored);
  }
  // Every test stops here if the generator failed, and prints what it wrote to standard error.
  void SetUp() override { ASSERT_EQ(status_, 0) << ReadText(root_ / "errors-a.txt"); }

  static fs::path Folder() { return root_ / "a"; }

  static inline fs::path root_;
  // Stays -1 until the generator has run, so SetUp fails without a real status.
  static inline int status_ = -1;
};

TEST_F(SampleDataTest, WritesOnlyTheDataFoldersAndTheQuestsFile) {
  // Exactly these four entries; only names are compared here, not whether each entry is a file or
  // a folder.
  EXPECT_EQ(FileNames(Folder()),
            (std::set<std::string>{"Images", "Maps", "MobData", "VM-quests.dat"}));
  std::set<std::string> maps;
  for (const char* name : kMapNames) maps.insert(std::string(name) + ".bmp");
  EXPECT_EQ(FileNames(Folder() / "Maps"), maps);
}

TEST_F(SampleDataTest, MapsAreOpaqueDiamondsOnBlack) {
  for (const char* name : kMapNames) {
    SCOPED_TRACE(name);
    const auto bmp = ReadBitmap(Folder() / "Maps" / (std::string(name) + ".bmp"));
    ASSERT_TRUE(bmp.has_value());
    ASSERT_EQ(bmp->width, 512);
    ASSERT_EQ(bmp->height, 512);
    int cyan = 0;
    int wrongOutside = 0;
    int blackInside = 0;
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) {
        const Rgb c = bmp->At(x, y);
        // Cyan may appear nowhere on a map.
        cyan += c == kCyan;
        // Pixels more than 2 units outside the diamond must be black; the band between -2 and 3
        // units is not checked.
        if (!InDiamond(x, y, -2)) wrongOutside += c != kBlack;
        // Pixels 3 or more units inside the diamond may not be black.
        if (InDiamond(x, y, 3)) blackInside += c == kBlack;
      }
    EXPECT_EQ(cyan, 0);
    EXPECT_EQ(wrongOutside, 0);
    EXPECT_EQ(blackInside, 0);
  }
}

TEST_F(SampleDataTest, EveryPictureNameHasABitmap) {
  const std::set<std::string> equipment = EquipmentPictures();
  const std::set<std::string> monsters = MonsterPictures();
  // One skill picture is written besides the ones the tables name.
  std::set<std::string> expected{"skill000.bmp"};
  for (const auto& name : equipment) expected.insert(name + ".bmp");
  for (const auto& name : monsters) expected.insert(name + ".bmp");
  EXPECT_EQ(FileNames(Folder() / "Images"), expected);

  struct Group {
    // names is a reference, so the sets declared above must outlive groups.
    const std::set<std::string>& names;
    std::set<std::pair<int, int>> sizes;
    bool cyanGround;
  };
  const std::set<std::string> skill{"skill000"};
  // Allowed sizes as width by height. Equipment and monster pictures must also have a cyan
  // top-left pixel; the skill picture need not.
  const std::array<Group, 3> groups = {{{equipment, {{135, 190}, {120, 170}, {150, 200}}, true},
                                        {monsters, {{100, 100}, {90, 90}, {110, 120}}, true},
                                        {skill, {{38, 38}}, false}}};
  for (const Group& group : groups) {
    std::map<std::pair<int, int>, int> seen;
    for (const std::string& name : group.names) {
      SCOPED_TRACE(name);
      const auto bmp = ReadBitmap(Folder() / "Images" / (name + ".bmp"));
      ASSERT_TRUE(bmp.has_value());
      const std::pair<int, int> size{bmp->width, bmp->height};
      EXPECT_TRUE(group.sizes.contains(size)) << size.first << "x" << size.second;
      ++seen[size];
      if (group.cyanGround) {
        // At(0, 0) is the top-left pixel whichever way the rows are stored.
        EXPECT_EQ(bmp->At(0, 0), kCyan);
      }
    }
    // With enough pictures, every off-cell size is there so that centring and cropping show.
    if (group.names.size() >= 10) {
      EXPECT_EQ(seen.size(), group.sizes.size());
    }
  }
}

// Spawn file layout: six header bytes hold three big-endian 16-bit values (right, left, top). They
// are followed by mask rows of rowBytes bytes each, with one bit per column starting at left,
// lowest bit first.
TEST_F(SampleDataTest, EveryMonsterHasATightSpawnFileInsideTheDiamond) {
  const std::set<std::string> monsters = MonsterPictures();
  std::set<std::string> expected;
  for (const auto& name : monsters) expected.insert(name + ".dat");
  EXPECT_EQ(FileNames(Folder() / "MobData"), expected);

  for (const std::string& name : monsters) {
    SCOPED_TRACE(name);
    const Bytes b = ReadAll(Folder() / "MobData" / (name + ".dat"));
    // Seven bytes means the header plus at least one mask byte.
    ASSERT_GE(b.size(), 7u);
    const int right = b[0] << 8 | b[1];
    const int left = b[2] << 8 | b[3];
    const int top = b[4] << 8 | b[5];
    ASSERT_LE(left, right);
    // One bit per column, rounded up to whole bytes: left 100 and right 110 give 11 columns and 2
    // bytes.
    const std::size_t rowBytes = (right - left + 1 + 7) / 8;
    ASSERT_EQ((b.size() - 6) % rowBytes, 0u) << "trailing bytes";
    const int rows = static_cast<int>((b.size() - 6) / rowBytes);
    // Start values beyond any possible point, so the first set bit replaces them.
    int minX = 1 << 20, maxX = -1, maxY = -1, minY = 1 << 20, points = 0;
    for (int row = 0; row < rows; ++row)
      for (std::size_t col = 0; col < rowBytes * 8; ++col) {
        // Column col lies in byte col / 8 of its row, at bit col % 8 counted from the lowest.
        const bool set = b[6 + row * rowBytes + col / 8] >> (col % 8) & 1;
        if (!set) continue;
        const int x = left + static_cast<int>(col);
        const int y = top + row;
        // Padding bits past right, such as columns 11 to 15 in the 2-byte example, must stay
        // clear.
        ASSERT_LE(x, right) << "bit right of Right";
        EXPECT_TRUE(InDiamond(x, y, 0)) << x << "," << y;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        ++points;
      }
    EXPECT_GT(points, 0);
    // The header box and the row count must equal the bounding box of the set bits, so no edge row
    // or column is empty.
    EXPECT_EQ(minX, left);
    EXPECT_EQ(maxX, right);
    EXPECT_EQ(minY, top);
    EXPECT_EQ(maxY, top + rows - 1);
  }
}

// A short text of 1251 characters: printable, with Cyrillic letters, no replacement "?".
bool IsRussianText(const Bytes& record, std::size_t at, std::size_t capacity) {
  // Byte at holds the length and the text follows it; capacity is the room after that byte. An
  // empty text, or a length longer than the field, is rejected.
  const std::size_t length = record[at];
  if (length == 0 || length > capacity) return false;
  bool cyrillic = false;
  for (std::size_t i = at + 1; i <= at + length; ++i) {
    const std::uint8_t c = record[i];
    // In code page 1251, 0x98 has no character.
    if (c < 0x20 || c == 0x7F || c == 0x98 || c == '?') return false;
    // In code page 1251, bytes from 0xC0 up, plus 0xA8 and 0xB8, are Cyrillic letters.
    cyrillic = cyrillic || c >= 0xC0 || c == 0xA8 || c == 0xB8;
  }
  return cyrillic;
}

TEST_F(SampleDataTest, QuestsFileHoldsWholeRecordsWithPointsWithoutGaps) {
  const Bytes file = ReadAll(Folder() / "VM-quests.dat");
  // Each record is 253 bytes. The name field is at 0 (length plus 50), the level at 51, five map
  // bytes at 52, two five-byte coordinate arrays at 57 and 62, five 31-byte point texts from 67,
  // and the path field from 222 to 253.
  ASSERT_EQ(file.size() % 253, 0u);
  const std::size_t count = file.size() / 253;
  EXPECT_GE(count, 20u);
  EXPECT_LE(count, 255u);
  int previousLevel = 0;
  for (std::size_t q = 0; q < count; ++q) {
    SCOPED_TRACE(q + 1);
    const Bytes record(file.begin() + q * 253, file.begin() + (q + 1) * 253);
    EXPECT_TRUE(IsRussianText(record, 0, 50)) << "name";
    EXPECT_TRUE(IsRussianText(record, 222, 30)) << "path";
    // Levels never go down from one record to the next.
    EXPECT_GE(record[51], previousLevel);
    previousLevel = record[51];
    int points = 0;
    while (points < 5 && record[52 + points] != 0) ++points;
    EXPECT_GE(points, 1);
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k + 1);
      if (k >= points) {
        EXPECT_EQ(record[52 + k], 0) << "gap before this point";
        continue;
      }
      EXPECT_GE(record[52 + k], 1);
      // Map numbers run from 1 to 8, one for each map bitmap.
      EXPECT_LE(record[52 + k], 8);
      for (int axis : {57, 62}) {
        EXPECT_GE(record[axis + k], 1);
        // Both coordinates lie in 1 to 254, never on the edges 0 or 255.
        EXPECT_LE(record[axis + k], 254);
      }
      // Point k's text starts 31 bytes after point k-1's: point 1 at 67, point 5 at 191.
      EXPECT_TRUE(IsRussianText(record, 67 + 31 * k, 30)) << "point text";
    }
  }
}

TEST_F(SampleDataTest, SecondRunWritesTheSameBytes) {
  // A second run, into root_/b, is compared byte for byte with the run from SetUpTestSuite.
  const fs::path second = root_ / "b";
  ASSERT_EQ(RunGenerator(second, root_ / "errors-b.txt"), 0);
  std::map<std::string, Bytes> first;
  // Keyed by the path relative to each output folder, so the same file in both runs shares a key.
  for (const auto& entry : fs::recursive_directory_iterator(Folder()))
    if (entry.is_regular_file())
      first[fs::relative(entry.path(), Folder()).string()] = ReadAll(entry.path());
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(second)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string name = fs::relative(entry.path(), second).string();
    ASSERT_TRUE(first.contains(name)) << name;
    EXPECT_TRUE(first[name] == ReadAll(entry.path())) << name;
  }
  // Every file of the second run was found in the first; equal counts then mean the first run has
  // no extra file.
  EXPECT_EQ(files, first.size());
}

// Root ignores permissions, so a write is made to fail by a folder where a file belongs
// (or the other way round).
struct Obstacle {
  const char* name;
  const char* path;  // relative to the target folder; "" is the target itself
  bool asFolder;
};

// Lets gtest print the parameter by its name.
void PrintTo(const Obstacle& obstacle, std::ostream* os) { *os << obstacle.name; }

class SampleDataFailureTest : public ::testing::TestWithParam<Obstacle> {};

TEST_P(SampleDataFailureTest, ReportsOneLineAndFails) {
  const fs::path root = UniqueTempFolder();
  const fs::path target = root / "out";
  // An empty path blocks the target itself with a plain file named out.
  const fs::path blocked = GetParam().path[0] == '\0' ? target : target / GetParam().path;
  // The parent must exist before the obstacle can be created there.
  fs::create_directories(blocked.parent_path());
  if (GetParam().asFolder) {
    fs::create_directories(blocked);
  } else {
    std::ofstream(blocked) << "in the way";
  }
  const int status = RunGenerator(target, root / "errors.txt");
  const std::string errors = ReadText(root / "errors.txt");
  // Removed before the checks, because the ASSERT below returns early and would leave the folder
  // behind.
  fs::remove_all(root);
  EXPECT_NE(status, 0);
  ASSERT_FALSE(errors.empty());
  // Exactly one newline, and it ends the text: a single line of error.
  EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, SampleDataFailureTest,
    ::testing::Values(Obstacle{"TargetIsAFile", "", false}, Obstacle{"MapsIsAFile", "Maps", false},
                      Obstacle{"SkillPictureIsAFolder", "Images/skill000.bmp", true},
                      Obstacle{"QuestsFileIsAFolder", "VM-quests.dat", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
