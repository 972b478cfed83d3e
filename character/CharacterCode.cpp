#include "character/CharacterCode.h"

#include "gamedb/GameDatabase.h"

namespace velmora {

std::string CharacterCode(const CharacterType& c) {
  const CharacterBytes bytes = EncodeCharacter(c);
  return EncodeShareCode(ShareKind::Character, bytes);
}

std::expected<CharacterType, ShareCodeError> ReadCharacterCode(std::string_view text,
                                                               const GameDatabase& db) {
  const auto bytes = DecodeShareCode(text, ShareKind::Character, kCharacterRecordSize);
  if (!bytes) return std::unexpected(bytes.error());
  const CharacterType c = DecodeCharacter(
      std::span<const std::uint8_t, kCharacterRecordSize>(bytes->data(), kCharacterRecordSize));
  if (!db.CharacterClasses.Has(c.Class)) return std::unexpected(NoSuchRow("класс", c.Class));
  if (c.Name[0] > kNameCapacity)
    return std::unexpected(OutOfRange("длина имени", c.Name[0], 0, kNameCapacity));
  if (c.Level < 1 || c.Level > kMaxLevel)
    return std::unexpected(OutOfRange("уровень", c.Level, 1, kMaxLevel));
  for (const std::uint8_t rank : {c.SwordRank, c.MagicRank}) {
    if (rank < 1 || rank > kMaxRank)
      return std::unexpected(OutOfRange("ранг умений", rank, 1, kMaxRank));
  }
  for (std::size_t g = 1; g <= kSkillGroups; ++g) {
    for (std::size_t j = 1; j <= kSkillSlots; ++j) {
      const std::uint8_t skill = c.SkillNo[g][j];
      if (skill != 0 && !db.Skills.Has(skill)) return std::unexpected(NoSuchRow("умение", skill));
    }
  }
  return c;
}

}  // namespace velmora
