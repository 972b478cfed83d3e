// Every kind of data file the core reads, and the characters file it saves, in a folder whose
// name has letters outside the Latin ones: on Windows such a name reaches the file only as a
// wide name. The record bytes are typed in the 1251 code page, so both systems must give the
// same values.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "character/CharactersFile.h"
#include "character/Roster.h"
#include "monsters/SpawnFile.h"
#include "quests/QuestsFile.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void WriteBytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CyrillicFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velmora-names-" + std::to_string(std::random_device{}()));
    folder_ = root_ / fs::path(u8"Данные игры");
    fs::create_directories(folder_ / "MobData");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  fs::path folder_;
};

TEST_F(CyrillicFolderTest, QuestsFileReadsTheSameValues) {
  Bytes record(kQuestRecordSize, 0);
  const Bytes name = {5, 0xCA, 0xE2, 0xE5, 0xF1, 0xF2};  // "Квест"
  std::copy(name.begin(), name.end(), record.begin());
  record[51] = 12;  // level
  record[52] = 3;   // first point: map 3 at (40, 50)
  record[57] = 40;
  record[62] = 50;
  const Bytes text = {3, 0xCB, 0xE5, 0xF1};  // "Лес"
  std::copy(text.begin(), text.end(), record.begin() + 67);
  const Bytes path = {4, 0xCF, 0xF3, 0xF2, 0xFC};  // "Путь"
  std::copy(path.begin(), path.end(), record.begin() + 222);
  WriteBytes(folder_ / "VM-quests.dat", record);

  Table<QuestType> quests;
  ASSERT_TRUE(LoadQuestsFile(folder_, quests));
  ASSERT_EQ(quests.HighSlot(), 1u);
  EXPECT_EQ(quests[1].Name, "Квест");
  EXPECT_EQ(quests[1].Level, 12);
  EXPECT_EQ(quests[1].PointMap[1], 3);
  EXPECT_EQ(quests[1].PointX[1], 40);
  EXPECT_EQ(quests[1].PointY[1], 50);
  EXPECT_EQ(quests[1].PointText[1], "Лес");
  EXPECT_EQ(quests[1].PointMap[2], 0);
  EXPECT_EQ(quests[1].Path, "Путь");
}

TEST_F(CyrillicFolderTest, SpawnFileReadsTheSamePoints) {
  const Bytes file = {0x00, 0x11, 0x00, 0x0A, 0x00, 0x05, 0x81};  // Right 17, Left 10, Top 5
  WriteBytes(folder_ / SpawnFileName("Wolf"), file);
  const auto read = ReadSpawnFile(folder_ / SpawnFileName("Wolf"));
  ASSERT_TRUE(read.has_value()) << read.error().Message;
  ASSERT_TRUE(read->has_value());
  EXPECT_EQ(**read, file);
  const auto points = DecodeSpawn(**read);
  ASSERT_TRUE(points.has_value());
  EXPECT_EQ(*points, (std::vector<SpawnPoint>{{10, 5}, {17, 5}}));
  EXPECT_FALSE(ReadSpawnFile(folder_ / SpawnFileName("Bear")).value().has_value());
}

TEST_F(CyrillicFolderTest, CharactersFileSavesOverAnOldOneAndReadsBack) {
  CharactersFile characters(folder_);
  for (const char* name : {"Воин", "Маг"}) {  // the second save replaces an existing file
    Roster roster;
    roster.Current().SetName(name);
    roster.Current().Level = 7;
    ASSERT_TRUE(roster.Add());
    const auto saved = characters.Write(roster);
    ASSERT_TRUE(saved.has_value()) << saved.error().Message;
  }
  const Bytes bytes = ReadBytes(folder_ / kCharactersFileName);
  ASSERT_EQ(bytes.size(), 150u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{3, 0xCC, 0xE0, 0xE3}));  // "Маг"

  Roster again;
  ASSERT_TRUE(CharactersFile(folder_).Read(again).has_value());
  ASSERT_EQ(again.SavedCount(), 1u);
  EXPECT_EQ(again.Saved(0).GetName(), "Маг");
  EXPECT_EQ(again.Saved(0).Level, 7);
}

}  // namespace
}  // namespace velmora
