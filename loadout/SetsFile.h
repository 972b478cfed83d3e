#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "character/CharacterRecord.h"
#include "character/Roster.h"
#include "gamedb/Phrase.h"
#include "loadout/Loadout.h"
#include "platform/FileSystem.h"

namespace velmora {

struct GameDatabase;

// The characters' named loadouts live in a file of their own beside the characters file, which
// keeps its records exactly as other readers of it expect.
//
// "VM-Sets.dat", little-endian:
//   "VMSETS", format byte 1
//   entry count, 16 bits
//   each entry:
//     kind byte: 0 a saved character, 1 the current character, 2 an orphan
//     the character's whole 150-byte record as it was when written
//     the chosen set's index, 8 bits (below the set count; 0 without sets)
//     the set count, 8 bits, 1 to 64; 0 only for a saved character without sets that holds
//     the place of an identical character after it, so that this one's sets stay its own
//     each set: name length byte (1 to 40), the name (UTF-8, no control characters), the
//     loadout record (loadout/LoadoutRecord.h: a mask byte, 13 bytes per filled part)
//   CRC-32 (as zip's) of every byte before it
// Other characters without sets have no entry; with none at all there is no file. At most one entry
// is of the current character.
//
// The characters file may have been changed since by a program that knows nothing of this
// one, so an entry finds its saved character by the record: first the same 150 bytes (entries
// in order, so identical characters keep their own sets), then, failing that, the one
// character left with its name and class. The rest are kept as orphans with their record.
inline constexpr char kSetsFileName[] = "VM-Sets.dat";
inline constexpr char kDamagedSuffix[] = ".damaged";
inline constexpr std::size_t kMaxSetNameBytes = 40;
inline constexpr std::size_t kMaxSetsPerCharacter = 64;
// Far above 256 characters with 64 full sets each (2.2 MB); a longer file is not ours.
inline constexpr std::size_t kMaxSetsFileBytes = 4 * 1024 * 1024;

struct NamedSet {
  std::string Name;  // UTF-8, 1..40 bytes, no control characters
  Loadout Gear;
  friend bool operator==(const NamedSet&, const NamedSet&) = default;
};

struct CharacterSets {
  std::vector<NamedSet> Sets;
  std::size_t Chosen = 0;  // below Sets.size() when there are any
  friend bool operator==(const CharacterSets&, const CharacterSets&) = default;
};

// Sets whose character is no longer in the roster, with the record they were saved with.
struct OrphanSets {
  CharacterType Character;
  CharacterSets Sets;
  friend bool operator==(const OrphanSets&, const OrphanSets&) = default;
};

struct RosterSets {
  std::vector<CharacterSets> Saved;  // one per saved character, list row order
  CharacterSets Current;             // the current character not in the roster
  std::vector<OrphanSets> Orphans;
  // The current character's record as the file had it, when it had one (Write takes the
  // roster's); what the sets are is the rest.
  CharacterType CurrentRecord = {};
  friend bool operator==(const RosterSets& a, const RosterSets& b) {
    return a.Saved == b.Saved && a.Current == b.Current && a.Orphans == b.Orphans;
  }
};

struct SetsError {
  // Read: the file could not be read (it is left alone). Damaged: the file was unsound; its
  // sets are lost and a copy is kept (CopyKept). Invalid: the sets given to Write cannot be
  // written. Skipped: Write left the file as it was after a failed read.
  enum class Kind { Read, Damaged, Invalid, Write, Delete, Skipped };
  Kind What = Kind::Read;
  Phrase Message;  // for the user, with the file's name and the system's error text as they are
  // The damaged file's copy, by the folder's name at the start; empty when none was made.
  std::filesystem::path CopyKept;
};

// A character's sets as the file and the build code carry them: the chosen set's index, the
// count, then each set's name (a length byte and the bytes) and loadout record. Values past
// what a byte holds are cut, so that a reader refuses them for what they hold.
void AppendSets(const CharacterSets& sets, std::vector<std::uint8_t>& out);

// Whether a set's name may be stored: 1 to 40 bytes of well-formed UTF-8 without control
// characters.
bool ValidSetName(std::string_view name);

// "VM-Sets.dat" in the characters' folder. The folder is opened when this is made, as the
// characters file's is; use one object for a read and the write after it, so that a file that
// could not be read is not overwritten.
class SetsFile {
 public:
  explicit SetsFile(std::filesystem::path folder, FileSystem& files = SystemFileSystem());

  // The file by the folder's name at the start, for messages.
  std::filesystem::path Path() const { return folder_ / kSetsFileName; }

  // The sets of the roster's characters; no file is no sets. A damaged file is kept as a copy
  // ("VM-Sets.dat.damaged", or ".damaged-2", ...) and costs only the sets.
  std::expected<RosterSets, SetsError> Read(const Roster& roster, const GameDatabase& db);

  // Writes the sets, replacing the file whole or not at all (see FileWriter), or removes the
  // file when no character has a set. sets.Saved must have one entry per saved character.
  std::expected<void, SetsError> Write(const Roster& roster, const RosterSets& sets);

 private:
  std::expected<std::filesystem::path, std::error_code> KeepDamaged(
      const std::vector<std::uint8_t>& bytes, bool whole);

  std::filesystem::path folder_;
  std::expected<std::unique_ptr<FileSystem>, std::error_code> files_;
  // The file is there but could not be read, nor kept aside: Write leaves it alone.
  bool keepFile_ = false;
};

// The file's bytes for these sets (the roster gives the saved and current records), and the
// sets of a file's bytes; used by SetsFile and by the checks of the format.
std::vector<std::uint8_t> EncodeSets(const Roster& roster, const RosterSets& sets);
// The reason (for a log and the tests, never shown to the user: Read says the file is damaged)
// when the bytes are not a sound sets file.
std::expected<RosterSets, std::string> DecodeSets(std::span<const std::uint8_t> bytes,
                                                  const Roster& roster, const GameDatabase& db);

}  // namespace velmora
