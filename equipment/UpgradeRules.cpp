/*
 * Applies the rules of an item's upgrade controls to an UpgradeState: whether a core or extender
 * suits a grade, which force-upgrade row a button gives a part, and what each control does to the
 * upgrade level, slots and craft bonus. Force-upgrade and craft lookups scan the database tables
 * from row 1 to HighSlot, so row 0 always means none. The Apply functions leave the state
 * unchanged whenever they return false.
 */
#include "equipment/UpgradeRules.h"

#include <utility>

#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

bool IsWeaponKind(int kind) { return kind >= 1 && kind <= 6; }
bool IsArmourKind(int kind) { return kind >= 7 && kind <= 9; }

// Highest grade each core (1..4) and each extender (1..3) suits; 0 stands for any grade.
constexpr int kCoreGradeLimit[] = {0, 4, 6, 9, 0};
// Both tables are indexed by core or extender number; entry 0 is never read, because core 0
// returns before indexing and extender 0 fails the range check.
constexpr int kExtenderGradeLimit[] = {0, 4, 6, 0};

// For example, core 1 (limit 4) suits grade 4 but not grade 5, while core 4 (limit 0) suits every
// grade.
bool Suits(int limit, int grade) { return limit == 0 || grade <= limit; }

}  // namespace

bool CoreSuits(int core, int grade) {
  // The range check comes before indexing, so a core outside 0..4 is refused instead of reading
  // past the table; core 0 suits any grade.
  return core == 0 || (core >= 1 && core <= 4 && Suits(kCoreGradeLimit[core], grade));
}

bool ExtenderSuits(int extender, int grade) {
  // Unlike core 0, extender 0 never suits.
  return extender >= 1 && extender <= 3 && Suits(kExtenderGradeLimit[extender], grade);
}

bool OptionAvailable(const GameDatabase& db, int button, int part) {
  const Table<ForceUpgradeType>& options = db.ForceUpgrades;
  // Stops at the first matching row, while FindForceOption scans to the end and keeps the last;
  // both agree on whether any row matches.
  for (std::size_t row = 1; row <= options.HighSlot(); ++row)
    if (options[row].Button == button && CodeTextHas(options[row].Parts, part)) return true;
  return false;
}

std::size_t FindForceOption(const GameDatabase& db, int button, int part) {
  const Table<ForceUpgradeType>& options = db.ForceUpgrades;
  std::size_t found = 0;
  for (std::size_t row = 1; row <= options.HighSlot(); ++row)
    if (options[row].Button == button && CodeTextHas(options[row].Parts, part)) found = row;
  return found;
}

std::string ForceButtonHint(const GameDatabase& db, int button) {
  const Table<ForceUpgradeType>& options = db.ForceUpgrades;
  for (std::size_t row = 1; row <= options.HighSlot(); ++row) {
    const ForceUpgradeType& option = options[row];
    if (option.Button != button) continue;
    std::string hint = option.Name;
    // The hint is Name, a space, Prefix, "?" and Suffix, with the amount left as the question
    // mark.
    hint.append(" ").append(option.Prefix).append("?").append(option.Suffix);
    return hint;
  }
  return {};
}

std::vector<std::string> Catalysts(const GameDatabase& db, std::size_t option, int grade) {
  std::vector<std::string> names;
  const std::string& catalyst = db.ForceUpgrades[option].Catalyst;
  if (catalyst.empty()) return names;
  // The catalyst's first byte is the part code; it is read as unsigned so bytes above 127 give
  // 128..255, not negative codes.
  const int part = static_cast<unsigned char>(catalyst.front());
  const Table<EquipmentType>& items = db.Equipment;
  for (std::size_t row = 1; row <= items.HighSlot(); ++row) {
    const EquipmentType& item = items[row];
    if (item.Part != part) continue;
    // Weapons serve three grades from their own, armour two.
    const int span = IsWeaponKind(item.Kind) ? 2 : IsArmourKind(item.Kind) ? 1 : -1;
    // A span of -1 excludes kinds that are neither weapon nor armour; for example, a weapon of
    // grade 3 is listed for grades 3, 4 and 5, and armour of grade 3 for grades 3 and 4.
    if (span >= 0 && item.Grade <= grade && grade <= item.Grade + span) names.push_back(item.Name);
  }
  return names;
}

bool ApplyCore(UpgradeState& state, int grade, int core) {
  if (core == 0) {
    state.Upgrade = BaselineLevel(state);
    return true;
  }
  if (!CoreSuits(core, grade)) return false;
  ++state.Upgrade;
  // The step past +7 goes back to the baseline, not to 0; for example, with craft level 3
  // (baseline 2), +7 goes to +2.
  if (state.Upgrade > kMaxUpgrade) state.Upgrade = BaselineLevel(state);
  return true;
}

void SetSlotCount(UpgradeState& state, int count) {
  state.SlotOption = {};
  state.SlotExtended = {};
  // Clearing options and extended flags first means no option survives a change of slot count.
  state.SlotCount = static_cast<std::uint8_t>(count);
}

bool ApplySlotExtender(UpgradeState& state, int grade, int extender) {
  if (!ExtenderSuits(extender, grade)) return false;
  if (state.SlotCount >= kMaxSlots) return false;
  ++state.SlotCount;
  // Each new count overwrites the flags with a fixed pattern: slot 1 for one slot, slots 1 and 2
  // for two, slots 1 and 3 for three.
  switch (state.SlotCount) {
    case 1:
      state.SlotExtended = {{1, 0, 0}};
      break;
    case 2:
      state.SlotExtended = {{1, 1, 0}};
      if (state.SlotOption[2] != 0) std::swap(state.SlotOption[1], state.SlotOption[2]);
      break;
    default:
      state.SlotExtended = {{1, 0, 1}};
      break;
  }
  return true;
}

bool AddForceOption(const GameDatabase& db, UpgradeState& state, int part, int button) {
  const std::size_t option = FindForceOption(db, button, part);
  if (option == 0) return false;
  int slot = 0;
  // The first empty slot among the usable ones is taken, so options fill from slot 1 upward.
  for (int j = 1; j <= UsableSlots(state); ++j) {
    if (state.SlotOption[j] == 0) {
      slot = j;
      break;
    }
  }
  if (slot == 0) return false;
  auto& options = state.SlotOption;
  options[slot] = static_cast<std::uint8_t>(option);
  // A new option in extended slot 2 moves to the front; for example, {5, 0, 0} plus option 9
  // becomes {5, 9, 0} and then {9, 5, 0}.
  if (slot == 2 && state.SlotExtended[2] == 1) {
    std::swap(options[1], options[2]);
  } else if (slot == 3 && state.SlotExtended[3] == 1) {
    // The extended third slot moves to the front: the new option comes first.
    state.SlotExtended = {{1, 1, 0}};
    // The options rotate from {a, b, new} to {new, a, b}, and the flags rotate with them, from {1,
    // 0, 1} to {1, 1, 0}.
    options = {{options[3], options[1], options[2]}};
  }
  return true;
}

bool ApplyCraft(const GameDatabase& db, UpgradeState& state, int kind, int craftLevel, int selected,
                CraftRandom& random) {
  if (craftLevel < 1 || craftLevel > 4) return false;
  const Table<CraftUpgradeType>& crafts = db.CraftUpgrades;
  int index = 0;
  for (std::size_t row = 1; row <= crafts.HighSlot(); ++row) {
    if (!CodeTextHas(crafts[row].Kinds, kind)) continue;
    // The index counts only the rows whose Kinds include `kind`, so `selected` matches the
    // position of the same name in CraftNames.
    if (index == selected) {
      // The level starts at the craft's baseline; for example, craft level 3 gives +2.
      state.Upgrade = static_cast<std::uint8_t>(craftLevel - 1);
      state.Craft = static_cast<std::uint8_t>(row);
      state.CraftLine = static_cast<std::uint8_t>(1 + random.Next(crafts[row].Lines));
      state.CraftLevel = static_cast<std::uint8_t>(craftLevel);
      return true;
    }
    ++index;
  }
  // A `selected` past the last suitable row, or a negative one, finds no row and changes nothing.
  return false;
}

void RemoveCraft(UpgradeState& state) {
  if (state.Craft != 0) {
    const std::uint8_t baseline = BaselineLevel(state);
    // Only the steps above the baseline are kept; for example, Upgrade 5 with craft level 3
    // (baseline 2) becomes 3. A level below the baseline becomes 0 instead of wrapping.
    state.Upgrade = state.Upgrade >= baseline ? state.Upgrade - baseline : 0;
  }
  state.Craft = 0;
  state.CraftLine = 0;
  state.CraftLevel = 0;
}

std::vector<std::string> CraftNames(const GameDatabase& db, int kind) {
  std::vector<std::string> names;
  const Table<CraftUpgradeType>& crafts = db.CraftUpgrades;
  for (std::size_t row = 1; row <= crafts.HighSlot(); ++row)
    if (CodeTextHas(crafts[row].Kinds, kind)) names.push_back(crafts[row].Name);
  return names;
}

}  // namespace velmora
