/*
 * Holds the loadout page's loadout and chosen slot, and what was last judged of it for one
 * character. Put, EmptySlot, Select and Replace change the loadout or the choice. Evaluate then
 * recomputes the needs, the plan, the plan to apply, the table rows, the left-out lines, the
 * totals and the plan lines. Until Evaluate runs again, those stay as it last left them. Totals
 * are summed again only when the loadout they are taken of changes.
 */
#include "loadout/LoadoutView.h"

#include "character/StatInput.h"
#include "equipment/CardContent.h"
#include "gamedb/GameDatabase.h"
#include "loadout/SwapChange.h"

namespace velmora {

namespace {

constexpr char kNone[] = "—";

std::string ItemLevelCell(std::uint16_t level) {
  return level == 0 ? kNone : std::to_string(level);
}

// Met or Unmet by MeetsRequirement on the character's own STR, INT or DEX.
LoadoutView::Mark MarkOf(const CharacterType& c, int stat, std::uint16_t req) {
  return MeetsRequirement(StatOf(c, stat), req) ? LoadoutView::Mark::Met : LoadoutView::Mark::Unmet;
}

// "Mithril Great Sword (двуручное оружие)": an item and its part, for the middle of a sentence.
Phrase ItemAndPart(const GameDatabase& db, const Loadout& loadout, int part) {
  return Say("LoadoutView", "%1 (%2)")
      .Arg(db.Equipment[loadout.Slots[part].Item].Name)
      .Arg(LoadoutPartInText(part));
}

}  // namespace

Colour MarkColour(LoadoutView::Mark mark) {
  // None gives the colour of a cell with no requirement; Met and Unmet give the met and unmet
  // colours.
  return RequirementColour(mark != LoadoutView::Mark::None, mark == LoadoutView::Mark::Met);
}

Phrase StatsLine(StatsOf whose, int level, int str, int intl, int dex, long long free) {
  Phrase line =
      whose == StatsOf::Plan
          ? SayN("LoadoutView", "План: уровень %1, STR %2, INT %3, DEX %4, свободно %n очков.")
          : SayN("LoadoutView", "Сейчас: уровень %1, STR %2, INT %3, DEX %4, свободно %n очков.");
  // The free points fill %n and choose its plural form; the level and stats fill %1..%4.
  return std::move(line).Count(free).Arg(level).Arg(str).Arg(intl).Arg(dex);
}

LoadoutView::LoadoutView(const GameDatabase& db) : db_(db) {}

int LoadoutView::Put(const SharedItem& item) {
  const int part = PutIntoLoadout(loadout_, db_, item);
  // Only a put that found a part moves the choice there; an item without a part leaves the choice
  // as it was.
  if (part != 0) selected_ = part;
  return part;
}

bool LoadoutView::EmptySlot(int part) {
  // False for a part outside 1..7 or an already empty slot, so callers can tell whether anything
  // changed.
  if (part < 1 || part > kLoadoutParts || loadout_.Slots[part].Item == 0) return false;
  loadout_.Slots[part] = SharedItem{};
  return true;
}

void LoadoutView::Select(int part) {
  // The needs' line under the parts is no slot: the choice stays where it was.
  if (part >= 0 && part <= kLoadoutParts) selected_ = part;
}

void LoadoutView::Replace(const Loadout& loadout) { loadout_ = loadout; }

void LoadoutView::Total(const Loadout& usable) {
  // A cache: the totals are recomputed only when the loadout to sum differs from the one last
  // summed.
  if (usable == totalled_) return;
  totalled_ = usable;
  totals_ = LoadoutTotals(db_, usable);
}

Phrase LoadoutView::ApplyCaption() const {
  // The caption names the level only when applying would raise the character's level.
  return raisesLevel_ ? Say("LoadoutView", "Применить: уровень %1").Arg(applied_.Level)
                      : Say("LoadoutView", "Применить");
}

void LoadoutView::Evaluate(const CharacterType& c) {
  const std::uint8_t cls = c.ShownClass();
  const std::string className = db_.CharacterClasses[cls].Name;
  needs_ = NeedsOf(db_, loadout_, cls);
  plan_ = PlanStats(db_, needs_, cls, c.ShownSwordRank(), c.ShownMagicRank());
  // A character already past the plan's level keeps its level: the needs are met there.
  applied_ = plan_;
  // For a plan Ready at level 40 and a character at 55, applied_ is the plan at 55, with that
  // level's base values and points.
  if (plan_.What == StatPlan::Outcome::Ready && c.ShownLevel() > plan_.Level)
    applied_ =
        PlanAtLevel(db_, needs_, cls, c.ShownSwordRank(), c.ShownMagicRank(), c.ShownLevel());
  // raisesLevel_ is true only for a Ready applied plan above the character's level; it picks
  // ApplyCaption's wording.
  raisesLevel_ = applied_.What == StatPlan::Outcome::Ready && applied_.Level > c.ShownLevel();

  leftOut_.clear();
  for (const int part : needs_.NotForClass) {
    // The heading line is added before the first left-out item only, so the list stays empty when
    // every item suits the class.
    if (leftOut_.empty())
      leftOut_.push_back(Say("LoadoutView", "Не сложено, не для %1:").Arg(className));
    leftOut_.push_back(ItemAndPart(db_, loadout_, part));
  }
  // Totals are taken of what UsableBy leaves of the loadout for these needs.
  Total(UsableBy(needs_, loadout_));

  rows_.clear();
  for (int part = 1; part <= kLoadoutParts; ++part) {
    const SharedItem& slot = loadout_.Slots[part];
    const SlotNeeds& s = needs_.Slots[part];
    // Every part gets a row. An empty slot shows "пусто" with no level or needs. An item the class
    // cannot use shows dashes, with no mark, instead of its needs.
    Row row{LoadoutPartName(part), Say("LoadoutView", "пусто"), {}, {}, "", s.Item == 0};
    if (!row.Empty) {
      row.Item = Phrase::Plain(UpgradedName(db_.Equipment[slot.Item].Name, slot.State.Upgrade));
      row.Level = ItemLevelCell(s.MinLevel);
      if (s.ForClass) {
        row.Use = {Say("LoadoutView", "да"), Mark::Met};
        for (int k = 1; k <= 3; ++k)
          row.Req[k] = {Phrase::Plain(std::to_string(s.Req[k])), MarkOf(c, k, s.Req[k])};
      } else {
        row.Use = {Say("LoadoutView", "не для %1").Arg(className), Mark::Unmet};
        for (int k = 1; k <= 3; ++k) row.Req[k] = {Phrase::Plain(kNone), Mark::None};
      }
    }
    rows_.push_back(std::move(row));
  }
  // The last row holds the whole set's needs; without any usable item, its cells stay empty.
  Row total{Say("LoadoutView", "Нужно комплекту"), {}, {}, {}, ""};
  if (needs_.AnyItem) {
    for (int k = 1; k <= 3; ++k)
      total.Req[k] = {Phrase::Plain(std::to_string(needs_.Req[k])), MarkOf(c, k, needs_.Req[k])};
    total.Level = ItemLevelCell(needs_.MinLevel);
  }
  rows_.push_back(std::move(total));

  planLines_.clear();
  const std::string& swordRank = db_.RankUp.RankName[c.ShownSwordRank()];
  const std::string& magicRank = db_.RankUp.RankName[c.ShownMagicRank()];
  // An empty loadout gets only the hint line; no plan outcome is stated for it.
  if (loadout_.Empty()) {
    planLines_.push_back(
        Say("LoadoutView",
            "Комплект пуст: предметы добавляет кнопка «В комплект» на странице «Экипировка»."));
    return;
  }
  // One line for every item the class cannot use, so the plan stays a few lines long; the part
  // named as in the middle of a sentence.
  if (!needs_.NotForClass.empty()) {
    std::vector<Phrase> items;
    for (const int part : needs_.NotForClass) items.push_back(ItemAndPart(db_, loadout_, part));
    planLines_.push_back(
        Say("LoadoutView", "Не для класса %1: %2.").Arg(className).Arg(Listed(std::move(items))));
  }
  switch (plan_.What) {
    case StatPlan::Outcome::Nothing:
      planLines_.push_back(
          Say("LoadoutView", "Классу %1 нечего надеть из этого комплекта.").Arg(className));
      break;
    case StatPlan::Outcome::Ready: {
      // The wording says when items not for the class are left out of the plan.
      Phrase wears = needs_.NotForClass.empty()
                         ? Say("LoadoutView", "%1 с рангами %2 и %3 наденет комплект с уровня %4.")
                         : Say("LoadoutView",
                               "%1 с рангами %2 и %3 наденет комплект (без предметов не для "
                               "класса) с уровня %4.");
      planLines_.push_back(
          std::move(wears).Arg(className).Arg(swordRank).Arg(magicRank).Arg(plan_.Level));
      planLines_.push_back(StatsLine(StatsOf::Plan, plan_.Level, plan_.Stats[1], plan_.Stats[2],
                                     plan_.Stats[3], plan_.FreePoints));
      planLines_.push_back(
          StatsLine(StatsOf::Now, c.ShownLevel(), c.STR, c.INT, c.DEX, c.FreePoints));
      break;
    }
    case StatPlan::Outcome::TooFewPoints:
      // TooFewPoints with MissingPoints 0 means only a stat beyond kMaxStatInput stopped every
      // level, so that limit is named instead of a count.
      if (plan_.MissingPoints > 0)
        planLines_.push_back(SayN("LoadoutView",
                                  "Ни одного уровня до %1 не хватит: %2 с рангами %3 и %4 "
                                  "недостаёт на уровне %1 %n очков.")
                                 .Count(plan_.MissingPoints)
                                 .Arg(kMaxLevel)
                                 .Arg(className)
                                 .Arg(swordRank)
                                 .Arg(magicRank));
      else
        planLines_.push_back(
            Say("LoadoutView", "Ни одного уровня до %1 не хватит: характеристика выходит за %2.")
                .Arg(kMaxLevel)
                .Arg(kMaxStatInput));
      break;
    case StatPlan::Outcome::LevelTooHigh:
      // plan_ comes from PlanStats, which gives LevelTooHigh only when the items' level is above
      // kMaxLevel.
      planLines_.push_back(SayN("LoadoutView", "Предмету нужен уровень %1, а выше %n уровней нет.")
                               .Count(kMaxLevel)
                               .Arg(needs_.MinLevel));
      break;
  }
}

}  // namespace velmora
