#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "monsters/MobSpawns.h"
#include "tests/fakes/MemoryFiles.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;
using Points = std::vector<SpawnPoint>;

constexpr Colour kBlue{0, 0, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kGrey{128, 128, 127};

// One monster as it was handed over.
struct Handed {
  MobSpawn Spawn;
  Points Drawn;
  friend bool operator==(const Handed&, const Handed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Handed& h) {
  out << "row " << h.Spawn.Row << " with " << h.Drawn.size() << " points:";
  for (const SpawnPoint p : h.Drawn) out << " (" << p.X << "," << p.Y << ")";
  return out;
}

// Monsters of rows 1 to 6, by picture; row 3 has none.
const char* const kPictures[] = {"Wolf", "Bear", "", "Ghost", "Stub", "Crow"};

// Spawn files of a data folder held in memory, and the table naming them.
class MobSpawnsTest : public ::testing::Test {
 protected:
  MobSpawnsTest() {
    monsters.SetSlots(std::size(kPictures) + 1);
    for (std::size_t row = 1; const char* picture : kPictures)
      monsters.Row(row++).Picture = picture;
  }

  fs::path FileOf(const char* picture) const { return folder / SpawnFileName(picture); }

  // What reading the spawns gives, and the monsters it handed over.
  std::pair<std::expected<void, MobSpawnFailure>, std::vector<Handed>> Read(
      const std::vector<MobSpawn>& spawns) {
    std::vector<Handed> handed;
    auto read = ReadMobSpawns(files, folder, monsters, spawns,
                              [&](const MobSpawn& spawn, std::span<const SpawnPoint> points) {
                                handed.push_back({spawn, Points(points.begin(), points.end())});
                              });
    return {std::move(read), std::move(handed)};
  }

  fs::path folder = fs::path("data") / "game";
  testing::MemoryFiles files;
  Table<MonsterType> monsters;
};

TEST_F(MobSpawnsTest, HandsOverEachMonsterInOrderWithThePointsOfItsFile) {
  // Right 9, Left 0, Top 10: two bytes a row.
  files.Files[FileOf("Wolf")] = {0, 9, 0, 0, 0, 10, 0x01, 0x02, 0x80, 0x00};
  // Right 20, Left 20, Top 0: one byte a row, of which only bit 0 counts.
  files.Files[FileOf("Bear")] = {0, 20, 0, 20, 0, 0, 0x01, 0xFE, 0x01};
  files.Files[FileOf("Stub")] = {0, 9, 0};           // shorter than its header
  files.Files[FileOf("Crow")] = {0, 9, 0, 0, 0, 0};  // a header alone
  // Ghost has no file; row 3 has no picture.
  const std::vector<MobSpawn> spawns = {{2, kGrey}, {3, kBlue}, {1, kRed},
                                        {4, kBlue}, {5, kGrey}, {6, kRed}};

  const auto [read, handed] = Read(spawns);

  ASSERT_TRUE(read.has_value());
  const std::vector<Handed> expected = {
      {{2, kGrey}, {{20, 0}, {20, 2}}},
      {{3, kBlue}, {}},
      {{1, kRed}, {{0, 10}, {9, 10}, {7, 11}}},
      {{4, kBlue}, {}},
      {{5, kGrey}, {}},
      {{6, kRed}, {}},
  };
  EXPECT_EQ(handed, expected);
}

// The first file that cannot be read is reported with the system's text, and ends the
// reading: the monsters above it are handed over, it and those below are not.
TEST_F(MobSpawnsTest, FirstUnreadableFileEndsTheReading) {
  files.Files[FileOf("Wolf")] = {0, 7, 0, 0, 0, 0, 0x01};
  files.Files[FileOf("Crow")] = {0, 7, 0, 0, 0, 0, 0x02};
  files.ReadErrors[FileOf("Bear")] = std::make_error_code(std::errc::permission_denied);
  files.ReadErrors[FileOf("Ghost")] = std::make_error_code(std::errc::io_error);

  const auto [read, handed] = Read({{1, kGrey}, {3, kBlue}, {2, kRed}, {6, kBlue}, {4, kRed}});

  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error().Row, 2);
  EXPECT_EQ(read.error().Error.Message, std::generic_category().message(EACCES));
  EXPECT_EQ(handed, (std::vector<Handed>{{{1, kGrey}, {{0, 0}}}, {{3, kBlue}, {}}}));
}

TEST(MobSpawnsOnDisk, AFolderInPlaceOfAFileIsReportedAsSuch) {
  const fs::path folder =
      fs::temp_directory_path() / ("velmora-mobspawns-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder / SpawnFileName("Bear"));
  Table<MonsterType> monsters;
  monsters.SetSlots(2);
  monsters.Row(1).Picture = "Bear";
  int handed = 0;

  const auto read =
      ReadMobSpawns(SystemFileSystem(), folder, monsters, std::vector<MobSpawn>{{1, kBlue}},
                    [&](const MobSpawn&, std::span<const SpawnPoint>) { ++handed; });
  fs::remove_all(folder);

  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error().Row, 1);
  EXPECT_EQ(read.error().Error.Message, std::generic_category().message(EISDIR));
  EXPECT_EQ(handed, 0);
}

}  // namespace
}  // namespace velmora
