/*
 * Reads and writes the sets file. EncodeSets lays out a header, one entry per character that needs
 * one, and a trailing CRC-32. DecodeSets checks the header and CRC, parses entries with ReadEntry,
 * then gives saved entries to roster rows, first by identical record and then by the only row left
 * with the same name and class. SetsFile::Read turns a missing file into no sets and a damaged or
 * oversized one into a kept copy; when it cannot read or keep the file it sets keepFile_, which
 * makes Write leave the file alone. Write checks the sets, removes the file when nothing is left,
 * and otherwise replaces it whole.
 */
#include "loadout/SetsFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "gamedb/ByteCursor.h"
#include "gamedb/Crc32.h"
#include "gamedb/Utf8.h"
#include "loadout/LoadoutRecord.h"
#include "platform/FileWriter.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::uint8_t, 6> kMagic = {'V', 'M', 'S', 'E', 'T', 'S'};
constexpr std::uint8_t kFormat = 1;
// The magic, the format byte, then two bytes of entry count: 6 + 1 + 2 = 9 bytes.
constexpr std::size_t kHeaderSize = kMagic.size() + 1 + 2;
constexpr std::size_t kCrcSize = 4;
// The entry count is stored in 16 bits, so 65535 is the most a file can hold.
constexpr std::size_t kMaxEntries = 0xFFFF;
// More copies of damaged files than anyone keeps; the search for a free name stops there.
constexpr int kMaxDamagedCopies = 999;

enum class EntryKind : std::uint8_t { Saved = 0, Current = 1, Orphan = 2 };

bool Missing(const std::error_code& ec) { return ec == std::errc::no_such_file_or_directory; }

std::unexpected<SetsError> Fail(SetsError::Kind what, Phrase message) {
  return std::unexpected(SetsError{what, std::move(message), {}});
}

// DamagedName(1) is "VM-Sets.dat.damaged" and DamagedName(3) is "VM-Sets.dat.damaged-3".
fs::path DamagedName(int copy) {
  std::string name = std::string(kSetsFileName) + kDamagedSuffix;
  if (copy > 1) name.append(1, '-').append(std::to_string(copy));
  return name;
}

// Write uses this to choose between removing the file and writing it. A row or orphan counts only
// when it has at least one set.
bool HasSets(const RosterSets& sets) {
  const auto any = [](const CharacterSets& c) { return !c.Sets.empty(); };
  return any(sets.Current) || std::any_of(sets.Saved.begin(), sets.Saved.end(), any) ||
         std::any_of(sets.Orphans.begin(), sets.Orphans.end(),
                     [&](const OrphanSets& o) { return any(o.Sets); });
}

// Why these sets cannot be written, or nothing.
std::optional<Phrase> Unwritable(const CharacterSets& c) {
  // The checks run in order (too many sets, a chosen index past the end, then each name), and the
  // first failure is returned. A character without sets passes whatever Chosen holds.
  if (c.Sets.size() > kMaxSetsPerCharacter)
    return Say("SetsFile", "Комплекты персонажей не сохранены: у персонажа больше %1 комплектов.")
        .Arg(kMaxSetsPerCharacter);
  if (!c.Sets.empty() && c.Chosen >= c.Sets.size())
    return Say("SetsFile", "Комплекты персонажей не сохранены: выбран комплект, которого нет.");
  for (const NamedSet& set : c.Sets)
    if (!ValidSetName(set.Name))
      return Say("SetsFile",
                 "Комплекты персонажей не сохранены: имя комплекта пустое, длиннее 40 байт или с "
                 "управляющими символами.");
  return std::nullopt;
}

// Whether a saved character without sets needs an entry all the same: an identical character
// after it has sets, which would otherwise be matched to this one.
bool HoldsPlaceOfTwin(const Roster& roster, const RosterSets& sets, std::size_t row) {
  // Only later rows matter, because decoding gives entries to untaken identical rows in file
  // order. With rows 0 and 1 identical and only row 1 having sets, row 0 gets an empty entry. Then
  // row 1's entry reaches row 1 instead of taking row 0.
  for (std::size_t later = row + 1; later < sets.Saved.size(); ++later)
    if (!sets.Saved[later].Sets.empty() && roster.Saved(later) == roster.Saved(row)) return true;
  return false;
}

struct Entry {
  EntryKind Kind;
  CharacterType Character;
  CharacterSets Sets;
};

std::expected<Entry, std::string> ReadEntry(ByteCursor& in, const GameDatabase& db) {
  // The smallest entry is the kind byte, the record, and the chosen and count bytes; an entry
  // without sets needs no more.
  if (!in.Has(1 + kCharacterRecordSize + 2)) return std::unexpected("запись обрезана");
  Entry entry;
  const std::uint8_t kind = in.Byte();
  if (kind > static_cast<std::uint8_t>(EntryKind::Orphan))
    return std::unexpected("неизвестный вид записи " + std::to_string(kind));
  entry.Kind = static_cast<EntryKind>(kind);
  entry.Character = DecodeCharacter(in.Take(kCharacterRecordSize).first<kCharacterRecordSize>());
  entry.Sets.Chosen = in.Byte();
  const std::size_t count = in.Byte();
  // No sets only where a saved character holds the place of its twin.
  if ((count == 0 && entry.Kind != EntryKind::Saved) || count > kMaxSetsPerCharacter)
    return std::unexpected("число комплектов " + std::to_string(count));
  // The max with 1 means that with a count of 0 only Chosen 0 passes; otherwise Chosen must be
  // below the count.
  if (entry.Sets.Chosen >= std::max<std::size_t>(count, 1))
    return std::unexpected("выбран комплект " + std::to_string(entry.Sets.Chosen));
  entry.Sets.Sets.reserve(count);
  for (std::size_t s = 0; s < count; ++s) {
    NamedSet set;
    if (!in.Has(1)) return std::unexpected("имя комплекта обрезано");
    const std::size_t length = in.Byte();
    if (!in.Has(length)) return std::unexpected("имя комплекта обрезано");
    const auto name = in.Take(length);
    set.Name.assign(name.begin(), name.end());
    if (!ValidSetName(set.Name)) return std::unexpected("негодное имя комплекта");
    if (!in.Has(1)) return std::unexpected("комплект обрезан");
    // The mask is read without being consumed, because the loadout record starts with it and
    // LoadoutRecordSize needs it to know how many bytes to take.
    const std::uint8_t mask = in.Rest()[0];
    if ((mask & ~kLoadoutPartsMask) != 0) return std::unexpected("лишние части комплекта");
    const std::size_t size = LoadoutRecordSize(mask);
    if (!in.Has(size)) return std::unexpected("комплект обрезан");
    auto gear = ReadLoadoutRecord(in.Take(size), db);
    // The loadout reader's message is taken as its source text, since this reason goes to a log
    // rather than to the user.
    if (!gear) return std::unexpected(gear.error().Message.SourceText());
    set.Gear = *gear;
    entry.Sets.Sets.push_back(std::move(set));
  }
  return entry;
}

void PutCharacter(const CharacterType& c, std::vector<std::uint8_t>& out) {
  const CharacterBytes record = EncodeCharacter(c);
  out.insert(out.end(), record.begin(), record.end());
}

void PutEntry(EntryKind kind, const CharacterType& c, const CharacterSets& sets,
              std::vector<std::uint8_t>& out) {
  out.push_back(static_cast<std::uint8_t>(kind));
  PutCharacter(c, out);
  AppendSets(sets, out);
}

}  // namespace

void AppendSets(const CharacterSets& sets, std::vector<std::uint8_t>& out) {
  // Values are held at 255 rather than wrapped. For example, 300 sets write a count of 255 with
  // the first 255 sets, so a reader refuses the count as above 64 instead of reading a smaller one
  // that seems valid. Chosen and name lengths are held the same way.
  const std::size_t count = std::min<std::size_t>(sets.Sets.size(), 0xFF);
  out.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(sets.Chosen, 0xFF)));
  out.push_back(static_cast<std::uint8_t>(count));
  for (std::size_t s = 0; s < count; ++s) {
    const NamedSet& set = sets.Sets[s];
    const std::size_t length = std::min<std::size_t>(set.Name.size(), 0xFF);
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), set.Name.begin(), set.Name.begin() + static_cast<std::ptrdiff_t>(length));
    AppendLoadoutRecord(set.Gear, out);
  }
}

bool ValidSetName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxSetNameBytes && IsUtf8(name, /*plainLine=*/true);
}

std::vector<std::uint8_t> EncodeSets(const Roster& roster, const RosterSets& sets) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  out.push_back(kFormat);
  // The two count bytes stay zero until every entry has been written and counted.
  out.resize(kHeaderSize);
  std::size_t entries = 0;
  for (std::size_t row = 0; row < sets.Saved.size(); ++row) {
    // Saved rows without sets are skipped unless a later twin needs this row held, so the count
    // comes from what is written, not from sets.Saved.size().
    if (sets.Saved[row].Sets.empty() && !HoldsPlaceOfTwin(roster, sets, row)) continue;
    PutEntry(EntryKind::Saved, roster.Saved(row), sets.Saved[row], out);
    ++entries;
  }
  if (!sets.Current.Sets.empty()) {
    // The current entry carries the roster's record, not sets.CurrentRecord.
    PutEntry(EntryKind::Current, roster.Current(), sets.Current, out);
    ++entries;
  }
  for (const OrphanSets& orphan : sets.Orphans) {
    if (orphan.Sets.Sets.empty()) continue;
    PutEntry(EntryKind::Orphan, orphan.Character, orphan.Sets, out);
    ++entries;
  }
  // The count goes into the two reserved header bytes, low byte first. Write refuses sets whose
  // count passes 0xFFFF, which these two bytes cannot hold.
  out[kHeaderSize - 2] = static_cast<std::uint8_t>(entries & 0xFF);
  out[kHeaderSize - 1] = static_cast<std::uint8_t>(entries >> 8);
  // The CRC covers the header and every entry, and is appended low byte first.
  const std::uint32_t crc = Crc32(out);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(crc >> (8 * k)));
  return out;
}

std::expected<RosterSets, std::string> DecodeSets(std::span<const std::uint8_t> bytes,
                                                  const Roster& roster, const GameDatabase& db) {
  // The shortest sound file is a header with a count of 0 plus the CRC: 9 + 4 = 13 bytes.
  if (bytes.size() < kHeaderSize + kCrcSize) return std::unexpected("файл обрезан");
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
    return std::unexpected("не файл комплектов");
  if (bytes[kMagic.size()] != kFormat)
    return std::unexpected("формат " + std::to_string(bytes[kMagic.size()]));
  const std::size_t body = bytes.size() - kCrcSize;
  std::uint32_t stored = 0;
  for (std::size_t k = 0; k < kCrcSize; ++k) stored |= std::uint32_t{bytes[body + k]} << (8 * k);
  if (Crc32(bytes.first(body)) != stored) return std::unexpected("контрольная сумма не сходится");

  // The cursor starts at the count bytes and stops before the CRC, so AtEnd afterwards means the
  // entries filled the body exactly.
  ByteCursor in(bytes.subspan(kMagic.size() + 1, body - kMagic.size() - 1));
  // The count is read low byte first: bytes 0x02, 0x01 give 258.
  const std::size_t count = in.Byte() | std::size_t{in.Byte()} << 8;
  std::vector<Entry> entries;
  bool current = false;
  for (std::size_t e = 0; e < count; ++e) {
    auto entry = ReadEntry(in, db);
    if (!entry) return std::unexpected(entry.error());
    if (entry->Kind == EntryKind::Current) {
      if (current) return std::unexpected("два текущих персонажа");
      current = true;
    }
    entries.push_back(std::move(*entry));
  }
  if (!in.AtEnd()) return std::unexpected("лишние байты в конце");

  RosterSets sets;
  sets.Saved.resize(roster.SavedCount());
  // taken marks rows already given an entry, so no row receives two entries' sets.
  std::vector<bool> taken(roster.SavedCount(), false);
  std::vector<std::optional<std::size_t>> rowOf(entries.size());
  // The same record first, in order, so that identical characters keep their own sets.
  for (std::size_t e = 0; e < entries.size(); ++e) {
    if (entries[e].Kind != EntryKind::Saved) continue;
    // The first untaken row with the identical record wins. With two identical rows and two
    // entries for them, the first entry gets the first row and the second entry gets the second
    // row.
    for (std::size_t row = 0; row < taken.size() && !rowOf[e]; ++row) {
      if (taken[row] || roster.Saved(row) != entries[e].Character) continue;
      taken[row] = true;
      rowOf[e] = row;
    }
  }
  // Then a character saved over (new level or stats): the only one left with its name and
  // class.
  for (std::size_t e = 0; e < entries.size(); ++e) {
    if (entries[e].Kind != EntryKind::Saved || rowOf[e]) continue;
    const CharacterType& c = entries[e].Character;
    std::optional<std::size_t> only;
    int found = 0;
    for (std::size_t row = 0; row < taken.size(); ++row) {
      const CharacterType& s = roster.Saved(row);
      if (taken[row] || s.Class != c.Class || s.GetName() != c.GetName()) continue;
      ++found;
      only = row;
    }
    // When no row or several rows fit, no row is chosen and the entry ends up among the orphans.
    if (found != 1) continue;
    taken[*only] = true;
    rowOf[e] = only;
  }
  for (std::size_t e = 0; e < entries.size(); ++e) {
    Entry& entry = entries[e];
    // Current entries are never matched to a row, so they fill sets.Current with the record they
    // were written with. Orphan entries, and saved entries whose row was not found, become
    // orphans.
    if (rowOf[e])
      sets.Saved[*rowOf[e]] = std::move(entry.Sets);
    else if (entry.Kind == EntryKind::Current) {
      sets.Current = std::move(entry.Sets);
      sets.CurrentRecord = entry.Character;
    } else if (!entry.Sets.Sets.empty())  // a place holder whose character is gone holds nothing
      sets.Orphans.push_back(OrphanSets{entry.Character, std::move(entry.Sets)});
  }
  return sets;
}

// files_ holds either the opened folder or the error from opening it; Read and Write report that
// error when they need the folder.
SetsFile::SetsFile(fs::path folder, FileSystem& files)
    : folder_(std::move(folder)), files_(files.OpenFolder(folder_)) {}

std::expected<fs::path, std::error_code> SetsFile::KeepDamaged(
    const std::vector<std::uint8_t>& bytes, bool whole) {
  // Read calls this only after it has read bytes through files_, so the folder is open here.
  FileSystem& files = **files_;
  // Under the lock of the folder's writers, so that no save takes the file away meanwhile.
  const auto lock = files.LockFolder(fs::path(kSetsFileName).parent_path());
  // Names already taken are passed over, so earlier copies are never overwritten. The first free
  // name from DamagedName(1) up to DamagedName(999) is used.
  for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
    const fs::path name = DamagedName(copy);
    if (whole) {
      // A name that already exists moves on to the next one. Any other failure removes the partial
      // copy and ends the search.
      const std::error_code ec = files.WriteNew(name, bytes, std::nullopt);
      if (!ec) return name;
      if (ec == std::errc::file_exists) continue;
      files.Remove(name);
      return std::unexpected(ec);
    }
    // Too long to hold: the file itself is moved aside.
    const auto status = files.LinkStatus(name);
    if (!status) return std::unexpected(status.error());
    if (status->type() != fs::file_type::not_found) continue;
    if (const std::error_code ec = files.Rename(kSetsFileName, name)) return std::unexpected(ec);
    return name;
  }
  // When all 999 names are taken, the failure is reported as file_exists.
  return std::unexpected(std::make_error_code(std::errc::file_exists));
}

std::expected<RosterSets, SetsError> SetsFile::Read(const Roster& roster, const GameDatabase& db) {
  // The flag is reset, so only this read's outcome decides whether Write may touch the file.
  keepFile_ = false;
  RosterSets none;
  none.Saved.resize(roster.SavedCount());
  const fs::path file = Path();
  using Bytes = std::expected<std::vector<std::uint8_t>, std::error_code>;
  // One byte more than a file may have tells a file that is too long.
  Bytes bytes = files_ ? FileWriter(**files_).Read(kSetsFileName, kMaxSetsFileBytes + 1)
                       : Bytes(std::unexpect, files_.error());
  if (!bytes) {
    // A missing file is no error: every saved row gets empty sets.
    if (Missing(bytes.error())) return none;
    keepFile_ = true;
    return Fail(SetsError::Kind::Read,
                Say("SetsFile",
                    "Не удалось прочитать комплекты персонажей из файла \"%1\": %2. Файл оставлен "
                    "без изменений.")
                    .Arg(file.string())
                    .Arg(bytes.error().message()));
  }
  // Read was asked for one byte past the limit, so receiving more than kMaxSetsFileBytes means the
  // file is too long to decode.
  const bool whole = bytes->size() <= kMaxSetsFileBytes;
  if (whole) {
    // A failed decode's reason is dropped here, and the file is handled as damaged, as an
    // oversized one is.
    if (auto sets = DecodeSets(*bytes, roster, db)) return std::move(*sets);
  }
  const auto copy = KeepDamaged(*bytes, whole);
  if (!copy) {
    // keepFile_ is set only when no copy could be made. Once a copy exists, the next Write may
    // replace the original.
    keepFile_ = true;
    return Fail(SetsError::Kind::Damaged,
                Say("SetsFile",
                    "Не удалось прочитать комплекты персонажей: файл \"%1\" повреждён, комплекты "
                    "из него не загружены. Сохранить его копию не удалось (%2), поэтому файл "
                    "оставлен без изменений.")
                    .Arg(file.string())
                    .Arg(copy.error().message()));
  }
  SetsError error{SetsError::Kind::Damaged,
                  Say("SetsFile",
                      "Не удалось прочитать комплекты персонажей: файл \"%1\" повреждён, "
                      "комплекты из него не загружены. Копия повреждённого файла сохранена как "
                      "\"%2\".")
                      .Arg(file.string())
                      .Arg((folder_ / *copy).string()),
                  folder_ / *copy};
  return std::unexpected(std::move(error));
}

std::expected<void, SetsError> SetsFile::Write(const Roster& roster, const RosterSets& sets) {
  const fs::path file = Path();
  // Each of these checks fails before the file is touched.
  if (sets.Saved.size() != roster.SavedCount())
    return Fail(SetsError::Kind::Invalid,
                Say("SetsFile",
                    "Комплекты персонажей не сохранены: они не соответствуют списку персонажей."));
  std::optional<Phrase> why = Unwritable(sets.Current);
  for (std::size_t row = 0; row < sets.Saved.size() && !why; ++row)
    why = Unwritable(sets.Saved[row]);
  for (std::size_t o = 0; o < sets.Orphans.size() && !why; ++o)
    why = Unwritable(sets.Orphans[o].Sets);
  if (why) return Fail(SetsError::Kind::Invalid, std::move(*why));
  // This comes after the checks on the sets, so sets that cannot be written are reported as
  // Invalid even after a failed read.
  if (keepFile_)
    return Fail(SetsError::Kind::Skipped,
                Say("SetsFile",
                    "Файл комплектов \"%1\" не удалось прочитать при запуске, поэтому он оставлен "
                    "без изменений. Изменения комплектов не сохранены.")
                    .Arg(file.string()));
  const bool any = HasSets(sets);
  if (!files_) {
    // With no folder and nothing to store, a folder that does not exist holds no file to remove,
    // so this succeeds.
    if (!any && Missing(files_.error())) return {};
    return Fail(any ? SetsError::Kind::Write : SetsError::Kind::Delete,
                Say("SetsFile", "Не удалось открыть папку \"%1\" для записи файла комплектов: %2.")
                    .Arg(folder_.string())
                    .Arg(files_.error().message()));
  }
  FileSystem& files = **files_;
  if (files.FolderRemoved()) {
    // With the folder gone and nothing to store, there is nothing to do.
    if (!any) return {};
    return Fail(SetsError::Kind::Write,
                Say("SetsFile",
                    "Не удалось записать файл комплектов \"%1\": папка \"%2\" удалена. Комплекты "
                    "не сохранены.")
                    .Arg(file.string())
                    .Arg(folder_.string()));
  }
  FileWriter writer(files);
  if (!any) {
    if (const std::error_code ec = writer.Remove(kSetsFileName))
      return Fail(SetsError::Kind::Delete,
                  Say("SetsFile", "Не удалось удалить файл комплектов \"%1\": %2.")
                      .Arg(file.string())
                      .Arg(ec.message()));
    return {};
  }
  // The entries are counted with the same rule EncodeSets uses, because the encoded 16-bit count
  // alone could not show that more entries were written than it holds.
  std::size_t entries = !sets.Current.Sets.empty();
  for (std::size_t row = 0; row < sets.Saved.size(); ++row)
    entries += !sets.Saved[row].Sets.empty() || HoldsPlaceOfTwin(roster, sets, row);
  for (const OrphanSets& o : sets.Orphans) entries += !o.Sets.Sets.empty();
  const std::vector<std::uint8_t> bytes = EncodeSets(roster, sets);
  if (entries > kMaxEntries || bytes.size() > kMaxSetsFileBytes)
    return Fail(
        SetsError::Kind::Invalid,
        Say("SetsFile", "Комплекты персонажей не сохранены: их слишком много для одного файла."));
  const auto written = writer.Replace(kSetsFileName, bytes);
  if (written) return {};
  const std::string reason = written.error().Code.message();
  // Replaced means the new file is in place but the write could not be confirmed; otherwise the
  // previous file is still there.
  if (written.error().Replaced)
    return Fail(SetsError::Kind::Write,
                Say("SetsFile",
                    "Файл комплектов \"%1\" записан, но не удалось подтвердить запись на диск: "
                    "%2.")
                    .Arg(file.string())
                    .Arg(reason));
  return Fail(SetsError::Kind::Write,
              Say("SetsFile",
                  "Не удалось записать файл комплектов \"%1\": %2. Прежний файл оставлен без "
                  "изменений.")
                  .Arg(file.string())
                  .Arg(reason));
}

}  // namespace velmora
