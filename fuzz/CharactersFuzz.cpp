// The characters file: load, show every saved character as the page does, save, load again.
// A file that loads is written back byte for byte (whole records only); one that does not
// load is never touched.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "character/CharactersFile.h"
#include "character/Roster.h"
#include "character/StatFormulas.h"
#include "character/StatInput.h"
#include "fuzz/FuzzCheck.h"
#include "gamedb/GameDatabase.h"

namespace velmora::fuzz {
namespace {

// The roster's files held in memory, so every run starts from the same state and costs no disk.
class MemoryFiles final : public FileSystem {
 public:
  std::map<std::filesystem::path, std::vector<std::uint8_t>> Files;

  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const std::filesystem::path& file,
                                                                 std::size_t maxBytes) override {
    const auto it = Files.find(file);
    if (it == Files.end())
      return std::unexpected(std::make_error_code(std::errc::no_such_file_or_directory));
    const std::size_t n = std::min(maxBytes, it->second.size());
    return std::vector<std::uint8_t>(it->second.begin(), it->second.begin() + n);
  }
  // Plain files only: no links.
  std::expected<std::filesystem::file_status, std::error_code> LinkStatus(
      const std::filesystem::path& file) override {
    return Status(file);
  }
  std::expected<std::filesystem::file_status, std::error_code> Status(
      const std::filesystem::path& file) override {
    if (!Files.contains(file))
      return std::filesystem::file_status(std::filesystem::file_type::not_found);
    return std::filesystem::file_status(
        std::filesystem::file_type::regular,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  std::expected<std::filesystem::path, std::error_code> ReadLink(
      const std::filesystem::path&) override {
    return std::unexpected(std::make_error_code(std::errc::invalid_argument));
  }
  std::expected<std::vector<std::filesystem::path>, std::error_code> List(
      const std::filesystem::path& folder) override {
    std::vector<std::filesystem::path> entries;
    for (const auto& [file, bytes] : Files) {
      if (file.parent_path() == folder) entries.push_back(file);
    }
    return entries;
  }
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const std::filesystem::path&) override {
    return std::make_unique<Lock>();
  }
  std::error_code WriteNew(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<std::filesystem::perms>) override {
    if (Files.contains(file)) return std::make_error_code(std::errc::file_exists);
    Files[file].assign(bytes.begin(), bytes.end());
    return {};
  }
  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override {
    auto node = Files.extract(from);
    if (node.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    Files[to] = std::move(node.mapped());
    return {};
  }
  std::error_code SyncFolder(const std::filesystem::path&) override { return {}; }
  std::error_code Remove(const std::filesystem::path& file) override {
    Files.erase(file);
    return {};
  }
};

void CheckShown(const CharacterType& c) {
  FUZZ_REQUIRE(IsUtf8(c.GetName()));
  FUZZ_REQUIRE(c.ShownClass() >= 1 && c.ShownClass() <= kClassCount);
  FUZZ_REQUIRE(c.ShownLevel() >= 1 && c.ShownLevel() <= kMaxLevel);
  FUZZ_REQUIRE(c.ShownSwordRank() >= 1 && c.ShownSwordRank() <= kMaxRank);
  FUZZ_REQUIRE(c.ShownMagicRank() >= 1 && c.ShownMagicRank() <= kMaxRank);
}

// The model side of choosing a saved character in the list, then of editing it.
void ShowOnPage(Roster& roster, std::size_t row) {
  FUZZ_REQUIRE(roster.Load(row));
  CharacterType& c = roster.Current();
  CheckShown(c);
  c.Class = c.ShownClass();
  const CharacterFigures figures = RecalculateCharacter(Db(), c);
  for (int k = 1; k <= 5; ++k) FUZZ_REQUIRE(figures.Shown[k] == TruncateShown(figures.Derived[k]));
  CheckShown(c);

  CharacterType edited = c;
  ApplyStatInput(Db(), edited, edited.ShownLevel(), edited.STR, edited.INT, edited.DEX);
  const int budget =
      PointBudget(Db(), edited.ShownClass(), edited.Level, edited.SwordRank, edited.MagicRank);
  FUZZ_REQUIRE(edited.STR + edited.INT + edited.DEX + edited.FreePoints == budget ||
               edited.FreePoints == 0);
  FUZZ_REQUIRE(edited.STR + edited.INT + edited.DEX <= budget);
  RecalculateCharacter(Db(), edited);
  ResetCharacter(Db(), edited, edited.ShownLevel());
  RecalculateCharacter(Db(), edited);
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::BuildAllTables(velmora::Db());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  using namespace velmora::fuzz;
  // Every file lives in memory; the folder only gives the names.
  static ScratchFolder scratch{"characters"};
  const std::filesystem::path& folder = scratch.Path();
  const std::filesystem::path file = folder / kCharactersFileName;

  MemoryFiles files;
  const std::vector<std::uint8_t> input(data, data + size);
  files.Files[file] = input;

  Roster roster;
  const auto loaded = CharactersFile(folder, files).Read(roster);
  const std::size_t records = size / kCharacterRecordSize;
  FUZZ_REQUIRE(roster.SavedCount() == std::min(records, kMaxSavedCharacters));
  FUZZ_REQUIRE(loaded.has_value() == (records <= kMaxSavedCharacters));
  FUZZ_REQUIRE(roster.ReadFailed() == !loaded.has_value());

  for (std::size_t row = 0; row < roster.SavedCount(); ++row) ShowOnPage(roster, row);
  FUZZ_REQUIRE(!roster.Load(roster.SavedCount()));

  const auto saved = CharactersFile(folder, files).Write(roster);
  if (!loaded) {
    // Too many records: the file is left exactly as it was.
    FUZZ_REQUIRE(!saved && saved.error().What == RosterError::Kind::Skipped);
    FUZZ_REQUIRE(files.Files.size() == 1 && files.Files.at(file) == input);
    return 0;
  }
  FUZZ_REQUIRE(saved.has_value());
  if (records == 0) {
    FUZZ_REQUIRE(*saved == SaveOutcome::Removed && files.Files.empty());
    return 0;
  }
  FUZZ_REQUIRE(*saved == SaveOutcome::Written && files.Files.size() == 1);
  const std::vector<std::uint8_t>& written = files.Files.at(file);
  FUZZ_REQUIRE(written.size() == records * kCharacterRecordSize);
  FUZZ_REQUIRE(std::equal(written.begin(), written.end(), input.begin()));

  Roster again;
  FUZZ_REQUIRE(CharactersFile(folder, files).Read(again).has_value());
  FUZZ_REQUIRE(again.SavedCount() == roster.SavedCount());
  for (std::size_t row = 0; row < again.SavedCount(); ++row)
    FUZZ_REQUIRE(again.Saved(row) == roster.Saved(row));
  return 0;
}
