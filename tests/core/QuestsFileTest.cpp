/*
 * Tests LoadQuestsFile on quest files written byte by byte into a temporary folder. Record lays
 * out one fixed-size record. LoadQuestsFile fills a Table<QuestType> in which slot 0 stays empty
 * and slot k holds the k-th record, so a file of n records gives n + 1 slots. The failure cases
 * check that the error is reported and that the table is left with no rows.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>
#include <vector>

#include "gamedb/Cp1251.h"
#include "quests/QuestsFile.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Layout: a 51-byte name from 0, the level at 51, five map bytes at 52, five x bytes at 57, five y
// bytes at 62, five 31-byte point texts from 67 and a 31-byte path at 222. Each text field starts
// with its length byte. Point k has map k for the first points points and map 0 after them, x =
// 10k and y = 20k.
std::vector<std::uint8_t> Record(const std::string& name, std::uint8_t level, int points) {
  std::vector<std::uint8_t> r(kQuestRecordSize, 0xEE);  // junk after every text
  WriteShortText(std::span(r).subspan(0, 51), name);
  r[51] = level;
  for (int k = 1; k <= 5; ++k) {
    r[52 + k - 1] = k <= points ? static_cast<std::uint8_t>(k) : 0;
    r[57 + k - 1] = static_cast<std::uint8_t>(10 * k);
    r[62 + k - 1] = static_cast<std::uint8_t>(20 * k);
    WriteShortText(std::span(r).subspan(67 + 31 * (k - 1), 31), "точка " + std::to_string(k));
  }
  WriteShortText(std::span(r).subspan(222, 31), "Путь");
  return r;
}

class QuestsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the run's random seed and the test name, so separate tests and runs
    // never share a file. Leftovers from an earlier run are removed first.
    dir_ = fs::temp_directory_path() /
           ("velmora-quests-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(dir_ / "VM-quests.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  fs::path dir_;
  Table<QuestType> quests_;
};

TEST_F(QuestsFileTest, WholeRecordsInFileOrderAndTheRestIgnored) {
  for (std::size_t rest : {0u, 100u}) {
    std::vector<std::uint8_t> bytes;
    for (int i = 1; i <= 3; ++i) {
      auto r = Record("Квест " + std::to_string(i), static_cast<std::uint8_t>(i * 10), i);
      bytes.insert(bytes.end(), r.begin(), r.end());
    }
    // The trailing bytes, fewer than one record, are ignored. The second pass loads into the same
    // table, so the reload must replace the first result.
    bytes.resize(bytes.size() + rest, 7);
    Write(bytes);
    ASSERT_TRUE(LoadQuestsFile(dir_, quests_));
    ASSERT_EQ(quests_.SlotCount(), 4u);
    EXPECT_EQ(quests_[0].Name, "");
    EXPECT_EQ(quests_[2].Name, "Квест 2");
    EXPECT_EQ(quests_[3].Level, 30);
    EXPECT_EQ(quests_[3].PointMap[3], 3);
    EXPECT_EQ(quests_[3].PointMap[4], 0);
    EXPECT_EQ(quests_[1].PointX[2], 20);
    EXPECT_EQ(quests_[1].PointY[5], 100);
    EXPECT_EQ(quests_[1].PointText[5], "точка 5");
    EXPECT_EQ(quests_[1].Path, "Путь");
  }
}

TEST_F(QuestsFileTest, MissingEmptyAndOversizedFiles) {
  ASSERT_TRUE(LoadQuestsFile(dir_, quests_));
  EXPECT_EQ(quests_.SlotCount(), 0u);  // no file: no slots at all

  Write({});
  ASSERT_TRUE(LoadQuestsFile(dir_, quests_));
  // An empty file still counts as present: it gives one slot, the empty slot 0.
  EXPECT_EQ(quests_.SlotCount(), 1u);

  std::vector<std::uint8_t> bytes;
  const auto r = Record("q", 1, 1);
  for (int i = 0; i < 300; ++i) bytes.insert(bytes.end(), r.begin(), r.end());
  Write(bytes);
  ASSERT_TRUE(LoadQuestsFile(dir_, quests_));
  // The 300 records are cut to kMaxQuests slots.
  EXPECT_EQ(quests_.HighSlot(), kMaxQuests);
}

TEST_F(QuestsFileTest, LengthBytesNeverReachPastTheirField) {
  auto r = Record(std::string(50, 'N'), 0, 1);
  r[0] = 255;   // name: capacity 50
  r[67] = 200;  // point text 1: capacity 30
  r[222] = 31;  // path: capacity 30
  Write(r);
  ASSERT_TRUE(LoadQuestsFile(dir_, quests_));
  // Each length byte is cut to its field's capacity. The point text and the path then run into the
  // 0xEE filler, so their length is counted in UTF-8 characters, not bytes.
  EXPECT_EQ(quests_[1].Name, std::string(50, 'N'));
  EXPECT_EQ(Utf8Length(quests_[1].PointText[1]), 30u);
  EXPECT_EQ(Utf8Length(quests_[1].Path), 30u);
}

TEST_F(QuestsFileTest, AnUnreadableFileIsReportedAndLeavesNoRows) {
  fs::create_directory(dir_ / "VM-quests.dat");  // exists, but cannot be read as a file
  const auto result = LoadQuestsFile(dir_, quests_);
  // A directory in the file's place is an error, not a missing file.
  ASSERT_FALSE(result);
  // The real reason, not a stale one such as "No such file or directory".
  EXPECT_EQ(result.error().message, std::make_error_code(std::errc::is_a_directory).message());
  EXPECT_EQ(quests_.HighSlot(), 0u);
}

TEST_F(QuestsFileTest, AFifoIsReportedInsteadOfWaitedFor) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no FIFO that can take a file's name (FileRead tests a pipe)";
#else
  // Opening or reading a FIFO would block until a writer appears. The load must fail instead and
  // leave no rows.
  ASSERT_EQ(::mkfifo((dir_ / "VM-quests.dat").c_str(), 0600), 0);
  const auto result = LoadQuestsFile(dir_, quests_);
  ASSERT_FALSE(result);
  EXPECT_EQ(quests_.HighSlot(), 0u);
#endif
}

TEST_F(QuestsFileTest, OnlyTheRecordsThatCountAreRead) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes a file sparse only when asked, so a terabyte tail is real";
#endif
  std::vector<std::uint8_t> data;
  for (std::size_t i = 0; i < kMaxQuests; ++i) {
    const auto r = Record("Q", static_cast<std::uint8_t>(i), 1);
    data.insert(data.end(), r.begin(), r.end());
  }
  Write(data);
  // A huge tail beyond the 255 records, sparse so the test stays cheap: never read.
  fs::resize_file(dir_ / "VM-quests.dat", std::uintmax_t{1} << 40);
  ASSERT_TRUE(LoadQuestsFile(dir_, quests_));
  EXPECT_EQ(quests_.HighSlot(), kMaxQuests);
  // Slot k holds record k - 1, which was written with level k - 1.
  EXPECT_EQ(quests_[kMaxQuests].Level, kMaxQuests - 1);
}

}  // namespace
}  // namespace velmora
