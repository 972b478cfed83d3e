/*
 * Judges a loadout for one character class and finds the lowest level, with its stats, at which
 * the class can wear it. NeedsOf walks the seven parts and folds the usable items' stat needs and
 * item levels into maxima. PlanAtLevel tests one level against those needs. PlanStats calls
 * PlanAtLevel level by level, from the items' level upward, until one is Ready. LoadoutView passes
 * the same class to NeedsOf and to the planners.
 */
#include "loadout/LoadoutPlan.h"

#include <algorithm>

#include "character/StatFormulas.h"
#include "character/StatInput.h"
#include "equipment/CardContent.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

LoadoutNeeds NeedsOf(const GameDatabase& db, const Loadout& loadout, std::uint8_t characterClass) {
  LoadoutNeeds needs;
  for (int part = 1; part <= kLoadoutParts; ++part) {
    const SharedItem& slot = loadout.Slots[part];
    // An empty slot, or an item the database lacks, adds nothing, not even a NotForClass entry.
    if (slot.Item == 0 || !db.Equipment.Has(slot.Item)) continue;
    SlotNeeds& s = needs.Slots[part];
    s.Item = slot.Item;
    s.MinLevel = db.Equipment[slot.Item].MinLevel;
    const int user = UserIndex(db, slot.Item, characterClass);
    // UserIndex 0 means the class may not use the item: the slot keeps its Item and MinLevel for
    // its row, but its needs and level do not count toward the set's.
    if (user == 0) {
      needs.NotForClass.push_back(part);
      continue;
    }
    s.ForClass = true;
    s.Req = RequirementsAt(db, slot.Item, user, slot.State);
    needs.AnyItem = true;
    needs.MinLevel = std::max(needs.MinLevel, s.MinLevel);
    // Each stat's need is the highest over the usable items, not a sum: items asking STR 40 and 55
    // need 55.
    for (int k = 1; k <= 3; ++k) needs.Req[k] = std::max(needs.Req[k], s.Req[k]);
  }
  return needs;
}

StatPlan PlanAtLevel(const GameDatabase& db, const LoadoutNeeds& needs, std::uint8_t characterClass,
                     std::uint8_t swordRank, std::uint8_t magicRank, int level) {
  StatPlan plan;
  if (!needs.AnyItem) return plan;
  // A level below the items' level is reported like a level outside 1..kMaxLevel, so callers can
  // pass any level.
  if (level < needs.MinLevel || level < 1 || level > kMaxLevel) {
    plan.What = StatPlan::Outcome::LevelTooHigh;
    return plan;
  }
  const auto lv = static_cast<std::uint8_t>(level);
  const PrimaryValues base = LevelBaseValues(db, characterClass, lv, swordRank, magicRank);
  // Wide arithmetic: three 16-bit needs can ask for more than 16 bits hold.
  long long raised = 0, total = 0;
  bool fits = true;
  OneBased<std::uint16_t, 3> stats{};
  for (int k = 1; k <= 3; ++k) {
    // Each stat starts from what the reset gives at this level and is raised only as far as the
    // need. For base STR 30 and need 55, raised grows by 25 and total by 55.
    stats[k] = std::max(base[k], needs.Req[k]);
    raised += stats[k] - base[k];
    total += stats[k];
    fits = fits && stats[k] <= kMaxStatInput;
  }
  const long long levelPoints = LevelPoints(level);
  const long long budget = PointBudget(db, characterClass, lv, swordRank, magicRank);
  plan.Level = level;
  // Ready needs all three: every stat fits its field, the raises fit the level's free points, and
  // the sum fits the class's budget; FreePoints is what the budget leaves.
  if (fits && raised <= levelPoints && total <= budget) {
    plan.What = StatPlan::Outcome::Ready;
    plan.Stats = stats;
    plan.FreePoints = static_cast<int>(budget - total);
    return plan;
  }
  plan.What = StatPlan::Outcome::TooFewPoints;
  // Beside the points only a stat past what its field takes stops a level, and that alone
  // (the 16-bit budget can only wrap with such a stat) lacks no points: 0 then.
  plan.MissingPoints = std::max<long long>(raised - levelPoints, 0);
  return plan;
}

StatPlan PlanStats(const GameDatabase& db, const LoadoutNeeds& needs, std::uint8_t characterClass,
                   std::uint8_t swordRank, std::uint8_t magicRank) {
  StatPlan plan;
  if (!needs.AnyItem) return plan;
  if (needs.MinLevel > kMaxLevel) {
    plan.What = StatPlan::Outcome::LevelTooHigh;
    return plan;
  }
  // Levels are tried upward, so the first Ready one is the lowest; each failed try overwrites
  // plan, leaving the last level's shortfall.
  for (int level = std::max<int>(1, needs.MinLevel); level <= kMaxLevel; ++level) {
    plan = PlanAtLevel(db, needs, characterClass, swordRank, magicRank, level);
    if (plan.What == StatPlan::Outcome::Ready) return plan;
  }
  // What the highest level lacks.
  plan.Level = 0;
  return plan;
}

}  // namespace velmora
