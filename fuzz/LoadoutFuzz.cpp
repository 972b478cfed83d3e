// fuzz_loadout: the input as pasted text through the loadout code reader, and its first bytes as
// a loadout made into a code by our own writer. What the reader accepts is spelled as the code
// of what it read and reads back the same; a loadout our writer made comes back whole or is
// refused for an item that does not fit, never as damaged or cut. Every loadout read (and every
// one made that reads back) is then judged for each class as the page does: needs, plan, sums
// of the cards, the view.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "character/StatFormulas.h"
#include "character/StatInput.h"
#include "equipment/ItemCode.h"
#include "fuzz/FuzzCheck.h"
#include "gamedb/GameDatabase.h"
#include "loadout/LoadoutCode.h"
#include "loadout/LoadoutPlan.h"
#include "loadout/LoadoutTotals.h"
#include "loadout/LoadoutView.h"

namespace velmora::fuzz {
namespace {

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
  return kept;
}

// What the reader promises of every loadout it gives.
void CheckSlots(const Loadout& loadout, const GameDatabase& db) {
  for (int part = 1; part <= kLoadoutParts; ++part) {
    const SharedItem& slot = loadout.Slots[part];
    if (slot.Item == 0) continue;
    FUZZ_REQUIRE(LoadoutPart(db, slot.Item) == part);
    FUZZ_REQUIRE(CheckSharedItem(slot, db).has_value());
  }
}

void CheckPlan(const GameDatabase& db, const LoadoutNeeds& needs, const StatPlan& plan,
               std::uint8_t cls, std::uint8_t sword, std::uint8_t magic) {
  FUZZ_REQUIRE(plan.MissingPoints >= 0);
  switch (plan.What) {
    case StatPlan::Outcome::Nothing:
      FUZZ_REQUIRE(!needs.AnyItem);
      return;
    case StatPlan::Outcome::LevelTooHigh:
      FUZZ_REQUIRE(needs.AnyItem && needs.MinLevel > kMaxLevel);
      return;
    case StatPlan::Outcome::TooFewPoints:
      FUZZ_REQUIRE(needs.AnyItem && needs.MinLevel <= kMaxLevel);
      return;
    case StatPlan::Outcome::Ready:
      break;
  }
  FUZZ_REQUIRE(needs.AnyItem);
  FUZZ_REQUIRE(plan.Level >= 1 && plan.Level <= kMaxLevel);
  for (const SlotNeeds& s : needs.Slots) {
    if (!s.ForClass) continue;
    FUZZ_REQUIRE(plan.Level >= s.MinLevel);
    for (int k = 1; k <= 3; ++k) FUZZ_REQUIRE(plan.Stats[k] >= s.Req[k]);
  }
  const auto level = static_cast<std::uint8_t>(plan.Level);
  const PrimaryValues base = LevelBaseValues(db, cls, level, sword, magic);
  long long sum = 0;
  for (int k = 1; k <= 3; ++k) {
    FUZZ_REQUIRE(plan.Stats[k] >= needs.Req[k] && plan.Stats[k] >= base[k]);
    FUZZ_REQUIRE(plan.Stats[k] <= kMaxStatInput);
    sum += plan.Stats[k];
  }
  const long long budget = PointBudget(db, cls, level, sword, magic);
  FUZZ_REQUIRE(plan.FreePoints >= 0 && plan.FreePoints == budget - sum);
  // The stat handler takes the plan as it is.
  const StatInputResult kept =
      BalanceStats(db, cls, level, sword, magic, plan.Stats[1], plan.Stats[2], plan.Stats[3]);
  FUZZ_REQUIRE(!kept.RewriteSpinEdits && kept.FreePoints == plan.FreePoints);
  FUZZ_REQUIRE(kept.STR == plan.Stats[1] && kept.INT == plan.Stats[2] && kept.DEX == plan.Stats[3]);
  // And one level less would not do: the plan's level is the lowest.
  if (plan.Level > std::max<int>(1, needs.MinLevel)) {
    const auto below = static_cast<std::uint8_t>(plan.Level - 1);
    const PrimaryValues lower = LevelBaseValues(db, cls, below, sword, magic);
    int stats[3];
    bool typed = true;
    for (int k = 1; k <= 3; ++k) {
      stats[k - 1] = std::max(lower[k], needs.Req[k]);
      typed = typed && stats[k - 1] <= kMaxStatInput;
    }
    if (typed)
      FUZZ_REQUIRE(BalanceStats(db, cls, below, sword, magic, stats[0], stats[1], stats[2])
                       .RewriteSpinEdits);
  }
}

void Judge(const Loadout& loadout, const GameDatabase& db, std::uint8_t seed) {
  for (const LoadoutTotal& total : LoadoutTotals(db, loadout)) FUZZ_REQUIRE(IsUtf8(total.Text()));
  // Novice twice, Transcender twice and a pair taken from the input.
  const std::uint8_t ranks[3][2] = {
      {1, 1},
      {10, 10},
      {static_cast<std::uint8_t>(seed % 10 + 1), static_cast<std::uint8_t>(seed / 10 % 10 + 1)}};
  LoadoutView view(db);
  view.Replace(loadout);
  for (std::uint8_t cls = 1; cls <= kClassCount; ++cls) {
    const LoadoutNeeds needs = NeedsOf(db, loadout, cls);
    for (int part = 1; part <= kLoadoutParts; ++part) {
      const bool notFor = std::find(needs.NotForClass.begin(), needs.NotForClass.end(), part) !=
                          needs.NotForClass.end();
      FUZZ_REQUIRE(needs.Slots[part].Item == loadout.Slots[part].Item);
      FUZZ_REQUIRE(notFor == (loadout.Slots[part].Item != 0 && !needs.Slots[part].ForClass));
    }
    for (const auto& [sword, magic] : ranks) {
      CheckPlan(db, needs, PlanStats(db, needs, cls, sword, magic), cls, sword, magic);
      CharacterType c = DefaultCharacter();
      c.Class = cls;
      c.SwordRank = sword;
      c.MagicRank = magic;
      c.STR = c.INT = c.DEX = static_cast<std::uint16_t>(seed * 37);
      view.Evaluate(c);
      FUZZ_REQUIRE(view.Rows().size() == kLoadoutParts + 1);
      FUZZ_REQUIRE(view.Plan() == PlanStats(db, needs, cls, sword, magic));
      FUZZ_REQUIRE(view.CanApply() == (view.Plan().What == StatPlan::Outcome::Ready));
      // Applying never lowers the character's level.
      FUZZ_REQUIRE(!view.CanApply() || view.Applied().Level >= c.ShownLevel());
      FUZZ_REQUIRE(!view.PlanLines().empty());
      for (const Phrase& line : view.PlanLines()) FUZZ_REQUIRE(IsUtf8(line.SourceText()));
    }
  }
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
  const GameDatabase& db = Db();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::uint8_t seed = size > 0 ? data[size - 1] : 0;

  if (const auto read = ReadLoadoutCode(text, db)) {
    CheckSlots(*read, db);
    const std::string code = LoadoutCode(*read);
    FUZZ_REQUIRE(WithoutBlanks(text).find(code) != std::string::npos);
    const auto again = ReadLoadoutCode(code, db);
    FUZZ_REQUIRE(again && *again == *read);
    Judge(*read, db, seed);
  } else {
    FUZZ_REQUIRE(!read.error().Message.Empty() && IsUtf8(read.error().Message.SourceText()));
  }

  // The first bytes as a loadout: a mask (bit 7 dropped), then one item record per filled part.
  if (size >= 1) {
    Loadout made;
    std::span<const std::uint8_t> rest(data + 1, size - 1);
    bool fits = true;
    for (int part = 1; part <= kLoadoutParts && fits; ++part) {
      if ((data[0] & (1u << (part - 1))) == 0) continue;
      if (rest.size() < kItemRecordSize) break;
      made.Slots[part] = ItemOfRecord(rest.first<kItemRecordSize>());
      rest = rest.subspan(kItemRecordSize);
      // Item 0 would leave the slot empty: another loadout.
      if (made.Slots[part].Item == 0) made.Slots[part].Item = 1;
      fits = CheckSharedItem(made.Slots[part], db).has_value() &&
             LoadoutPart(db, made.Slots[part].Item) == part;
    }
    const auto read = ReadLoadoutCode(LoadoutCode(made), db);
    if (read) {
      FUZZ_REQUIRE(fits && *read == made);
      // Records mutate into other items far more easily than codes with their checksum do.
      Judge(made, db, seed);
    } else {
      FUZZ_REQUIRE(!fits);
      FUZZ_REQUIRE(read.error().What == ShareCodeError::Kind::NoSuchRow ||
                   read.error().What == ShareCodeError::Kind::OutOfRange);
    }
  }
  return 0;
}
