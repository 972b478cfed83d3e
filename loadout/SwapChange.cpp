#include "loadout/SwapChange.h"

#include "loadout/LoadoutTotals.h"

namespace velmora {

namespace {

constexpr const char* kStatNames[] = {"", "STR", "INT", "DEX"};

const LoadoutTotal* Find(const std::vector<LoadoutTotal>& lines, const LoadoutTotal& line) {
  for (const LoadoutTotal& known : lines)
    if (known.SameLineAs(line)) return &known;
  return nullptr;
}

long long Worth(const LoadoutTotal& line) { return line.Amount + line.OptionAmount; }

// The level a plan says, in words; the outcome when there is no level.
std::string LevelText(const StatPlan& plan) {
  switch (plan.What) {
    case StatPlan::Outcome::Ready:
      return std::to_string(plan.Level);
    case StatPlan::Outcome::Nothing:
      return "—";
    case StatPlan::Outcome::TooFewPoints:
    case StatPlan::Outcome::LevelTooHigh:
      break;
  }
  return "никакого";
}

}  // namespace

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
  for (const LoadoutTotal& line : now) {
    const LoadoutTotal* old = Find(before, line);
    if (!old) {
      change.Totals.push_back({TotalChange::Kind::Better, "нет → " + line.Text()});
    } else if (Worth(*old) != Worth(line) || old->Text() != line.Text()) {
      change.Totals.push_back(
          {Worth(line) >= Worth(*old) ? TotalChange::Kind::Better : TotalChange::Kind::Worse,
           old->Text() + " → " + line.Text()});
    }
  }
  for (const LoadoutTotal& line : before)
    if (!Find(now, line))
      change.Totals.push_back({TotalChange::Kind::Worse, line.Text() + " → нет"});
  return change;
}

std::string SwapNeedsText(const SwapChange& change) {
  std::string text;
  const auto add = [&text](const std::string& piece) {
    text += (text.empty() ? "" : ", ") + piece;
  };
  for (int k = 1; k <= 3; ++k)
    if (change.NeedsBefore[k] != change.NeedsAfter[k])
      add(std::string(kStatNames[k]) + " " + std::to_string(change.NeedsBefore[k]) + " → " +
          std::to_string(change.NeedsAfter[k]));
  const std::string levelBefore = LevelText(change.PlanBefore);
  const std::string levelAfter = LevelText(change.PlanAfter);
  if (levelBefore != levelAfter) add("с уровня " + levelBefore + " → " + levelAfter);
  return text.empty() ? "нужды комплекта те же" : text;
}

}  // namespace velmora
