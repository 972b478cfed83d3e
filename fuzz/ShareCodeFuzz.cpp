// Share codes: the input as pasted text through the character and the item reader, and its
// first bytes as the record of a code made by our own writer. What a reader accepts has its code
// standing in the text (blanks and line breaks aside), reads back as the same code and fits the
// tables; a code the writer made is refused only for what its record holds, never as damaged
// or cut.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "character/CharacterCode.h"
#include "draw/TextMetrics.h"
#include "equipment/ItemCard.h"
#include "equipment/ItemCode.h"
#include "fuzz/FuzzCheck.h"
#include "gamedb/GameDatabase.h"

namespace velmora::fuzz {
namespace {


// Every byte one unit wide: the card's layout needs widths, not real ones.
class ByteMetrics final : public TextMetrics {
 public:
  int Width(std::string_view text) const override { return static_cast<int>(text.size()) * 7; }
  int Height(std::string_view) const override { return 14; }
};

// The text without its blanks and line breaks: a code found in a chat text, wrapped or not,
// stands in it whole.
std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
  return kept;
}

bool RefusedForTheRecord(const ShareCodeError& error) {
  return error.What == ShareCodeError::Kind::NoSuchRow ||
         error.What == ShareCodeError::Kind::OutOfRange;
}

void CheckCharacter(const CharacterType& c) {
  FUZZ_REQUIRE(Db().CharacterClasses.Has(c.Class));
  FUZZ_REQUIRE(c.Level >= 1 && c.Level <= kMaxLevel);
  FUZZ_REQUIRE(c.SwordRank >= 1 && c.SwordRank <= kMaxRank);
  FUZZ_REQUIRE(c.MagicRank >= 1 && c.MagicRank <= kMaxRank);
  FUZZ_REQUIRE(c.Name[0] <= kNameCapacity);
  FUZZ_REQUIRE(IsUtf8(c.GetName()));
}

void CheckItem(const SharedItem& item) {
  const UpgradeState& s = item.State;
  FUZZ_REQUIRE(Db().Equipment.Has(item.Item));
  FUZZ_REQUIRE(s.Upgrade <= kMaxUpgrade && s.Upgrade >= BaselineLevel(s));
  FUZZ_REQUIRE(s.SlotCount <= kMaxSlots);
  for (int k = 1; k <= kMaxSlots; ++k) {
    FUZZ_REQUIRE(s.SlotOption[k] == 0 || Db().ForceUpgrades.Has(s.SlotOption[k]));
    FUZZ_REQUIRE(k <= s.SlotCount || (s.SlotOption[k] == 0 && s.SlotExtended[k] == 0));
  }
  FUZZ_REQUIRE(s.Craft == 0 || Db().CraftUpgrades.Has(s.Craft));
  // What the page then does with it: the card and its text.
  const ItemCard card = LayoutItemCard(Db(), {}, item.Item, s, DefaultCharacter(), ByteMetrics());
  for (const std::string& line : CardTextLines(card.Ops)) FUZZ_REQUIRE(IsUtf8(line));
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
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto c = ReadCharacterCode(text, Db())) {
    CheckCharacter(*c);
    // The code of what was read is in the text (a code of the first format may be written in the
    // second now), and reads back as the same text.
    const std::string code = CharacterCode(*c);
    const std::string first = EncodeShareCode(ShareKind::Character, EncodeCharacter(*c));
    const std::string kept = WithoutBlanks(text);
    FUZZ_REQUIRE(kept.find(code) != std::string::npos || kept.find(first) != std::string::npos);
    const auto again = ReadCharacterCode(code, Db());
    FUZZ_REQUIRE(again && CharacterCode(*again) == code);
  } else {
    FUZZ_REQUIRE(!c.error().Message.Empty() && IsUtf8(c.error().Message.SourceText()));
  }
  if (const auto item = ReadItemCode(text, Db())) {
    CheckItem(*item);
    FUZZ_REQUIRE(WithoutBlanks(text).find(ItemCode(*item)) != std::string::npos);
  } else {
    FUZZ_REQUIRE(!item.error().Message.Empty() && IsUtf8(item.error().Message.SourceText()));
  }

  if (size >= kCharacterRecordSize) {
    const CharacterType c =
        DecodeCharacter(std::span<const std::uint8_t>(data, size).first<kCharacterRecordSize>());
    const std::string code = CharacterCode(c);
    const auto read = ReadCharacterCode(code, Db());
    if (read) {
      CheckCharacter(*read);
      // Every byte comes back; the second format leaves out the bytes behind the name, which
      // mean nothing.
      CharacterType expected = c;
      if (code.starts_with("VM2-"))
        std::fill(expected.Name.begin() + 1 + expected.Name[0], expected.Name.end(), 0);
      FUZZ_REQUIRE(EncodeCharacter(*read) == EncodeCharacter(expected));
    } else {
      FUZZ_REQUIRE(RefusedForTheRecord(read.error()));
    }
  }
  if (size >= kItemRecordSize) {
    const SharedItem item =
        ItemOfRecord(std::span<const std::uint8_t>(data, size).first<kItemRecordSize>());
    const auto read = ReadItemCode(ItemCode(item), Db());
    if (read) {
      CheckItem(*read);
      FUZZ_REQUIRE(*read == item);
    } else {
      FUZZ_REQUIRE(RefusedForTheRecord(read.error()));
    }
  }
  return 0;
}
