/*
 * Works out what putting an item into a loadout would change, and phrases the change in needs.
 * WhatASwapChanges builds the set after the swap and takes the needs and stat plans of both sets
 * for the character's shown class and ranks. It then compares the totals of the items each set's
 * needs leave usable, pairing lines through SameLineAs. SwapNeedsText turns the needs and the two
 * plans' levels into one phrase.
 */
#include "loadout/SwapChange.h"

#include "loadout/LoadoutTotals.h"

namespace velmora {

namespace {

// Indexed by stat 1 to 3, like the one-based needs; SwapNeedsText's loop never reads entry 0.
constexpr const char* kStatNames[] = {"", "STR", "INT", "DEX"};

// First match wins; nullptr tells the caller that the line appears or vanishes with the swap.
const LoadoutTotal* Find(const std::vector<LoadoutTotal>& lines, const LoadoutTotal& line) {
  for (const LoadoutTotal& known : lines)
    if (known.SameLineAs(line)) return &known;
  return nullptr;
}

// The figure for better or worse: "Attack: 93+16" is worth 109, so a move to 120 counts as better.
long long Worth(const LoadoutTotal& line) { return line.Amount + line.OptionAmount; }

// The level a plan says, in words; the outcome when there is no level.
Phrase LevelText(const StatPlan& plan) {
  switch (plan.What) {
    case StatPlan::Outcome::Ready:
      return Phrase::Plain(std::to_string(plan.Level));
    case StatPlan::Outcome::Nothing:
      return Phrase::Plain("—");
    case StatPlan::Outcome::TooFewPoints:
    case StatPlan::Outcome::LevelTooHigh:
      break;
  }
  // "с уровня 144 → никакого"
  return Say("SwapChange", "никакого");
}

}  // namespace

// Emptied slots add nothing to the totals, so an item the class cannot use gives no bonus on
// either side of a swap.
Loadout UsableBy(const LoadoutNeeds& needs, const Loadout& loadout) {
  Loadout usable = loadout;
  for (const int part : needs.NotForClass) usable.Slots[part] = SharedItem{};
  return usable;
}

std::optional<SwapChange> WhatASwapChanges(const GameDatabase& db, const Loadout& set,
                                           const SharedItem& item, const CharacterType& c) {
  const int part = LoadoutPart(db, item.Item);
  if (part == 0 || set.Slots[part].Item == 0 || set.Slots[part] == item) return std::nullopt;
  Loadout after = set;
  after.Slots[part] = item;
  // Both plans use the same shown class and ranks, so only the swapped item makes them differ.
  const std::uint8_t cls = c.ShownClass();
  const LoadoutNeeds needsBefore = NeedsOf(db, set, cls);
  const LoadoutNeeds needsAfter = NeedsOf(db, after, cls);

  SwapChange change;
  change.Part = part;
  change.NeedsBefore = needsBefore.Req;
  change.NeedsAfter = needsAfter.Req;
  change.PlanBefore = PlanStats(db, needsBefore, cls, c.ShownSwordRank(), c.ShownMagicRank());
  change.PlanAfter = PlanStats(db, needsAfter, cls, c.ShownSwordRank(), c.ShownMagicRank());

  const std::vector<LoadoutTotal> before = LoadoutTotals(db, UsableBy(needsBefore, set));
  const std::vector<LoadoutTotal> now = LoadoutTotals(db, UsableBy(needsAfter, after));
  // A line that is new, or whose worth or text differs, is reported; an unchanged line is not.
  // Equal worth with changed text counts as Better.
  for (const LoadoutTotal& line : now) {
    const LoadoutTotal* old = Find(before, line);
    if (!old) {
      change.Totals.push_back(
          {TotalChange::Kind::Better, Say("SwapChange", "нет → %1").Arg(line.Text())});
    } else if (Worth(*old) != Worth(line) || old->Text() != line.Text()) {
      change.Totals.push_back(
          {Worth(line) >= Worth(*old) ? TotalChange::Kind::Better : TotalChange::Kind::Worse,
           Phrase::Plain(old->Text() + " → " + line.Text())});
    }
  }
  // Lines only the old set had come after the new set's lines and are always Worse.
  for (const LoadoutTotal& line : before)
    if (!Find(now, line))
      change.Totals.push_back(
          {TotalChange::Kind::Worse, Say("SwapChange", "%1 → нет").Arg(line.Text())});
  return change;
}

Phrase SwapNeedsText(const SwapChange& change) {
  // The stats' figures need no words.
  std::string stats;
  // For example, a STR need of 312 before and 340 after gives "STR 312 → 340"; several stats are
  // joined with ", ".
  for (int k = 1; k <= 3; ++k)
    if (change.NeedsBefore[k] != change.NeedsAfter[k])
      stats.append(stats.empty() ? "" : ", ")
          .append(kStatNames[k])
          .append(" " + std::to_string(change.NeedsBefore[k]) + " → " +
                  std::to_string(change.NeedsAfter[k]));
  Phrase levelBefore = LevelText(change.PlanBefore);
  Phrase levelAfter = LevelText(change.PlanAfter);
  // The phrases are compared, not the plans: TooFewPoints and LevelTooHigh phrase alike, so a move
  // between them shows no level change.
  if (levelBefore == levelAfter)
    return stats.empty() ? Say("SwapChange", "нужды комплекта те же") : Phrase::Plain(stats);
  if (stats.empty())
    return Say("SwapChange", "с уровня %1 → %2")
        .Arg(std::move(levelBefore))
        .Arg(std::move(levelAfter));
  return Say("SwapChange", "%1, с уровня %2 → %3")
      .Arg(stats)
      .Arg(std::move(levelBefore))
      .Arg(std::move(levelAfter));
}

}  // namespace velmora
