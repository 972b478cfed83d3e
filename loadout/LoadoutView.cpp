#include "loadout/LoadoutView.h"

#include "character/StatInput.h"
#include "equipment/CardContent.h"
#include "gamedb/CountWords.h"
#include "gamedb/GameDatabase.h"
#include "gamedb/TextFold.h"
#include "loadout/SwapChange.h"

namespace velmora {

namespace {

constexpr char kEmpty[] = "пусто";
constexpr char kNone[] = "—";

std::string ItemLevelCell(std::uint16_t level) {
  return level == 0 ? kNone : std::to_string(level);
}

LoadoutView::Mark MarkOf(const CharacterType& c, int stat, std::uint16_t req) {
  return MeetsRequirement(StatOf(c, stat), req) ? LoadoutView::Mark::Met : LoadoutView::Mark::Unmet;
}

}  // namespace

Colour MarkColour(LoadoutView::Mark mark) {
  return RequirementColour(mark != LoadoutView::Mark::None, mark == LoadoutView::Mark::Met);
}

std::string StatsLine(const std::string& head, int level, int str, int intl, int dex,
                      long long free) {
  return head + ": уровень " + std::to_string(level) + ", STR " + std::to_string(str) + ", INT " +
         std::to_string(intl) + ", DEX " + std::to_string(dex) + ", свободно " + PointsText(free) +
         ".";
}

std::string PointsText(long long points) { return CountWords(points, "очко", "очка", "очков"); }

LoadoutView::LoadoutView(const GameDatabase& db) : db_(db) {}

int LoadoutView::Put(const SharedItem& item) {
  const int part = PutIntoLoadout(loadout_, db_, item);
  if (part != 0) selected_ = part;
  return part;
}

bool LoadoutView::EmptySlot(int part) {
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
  if (usable == totalled_) return;
  totalled_ = usable;
  totals_ = LoadoutTotals(db_, usable);
}

std::string LoadoutView::ApplyCaption() const {
  return raisesLevel_ ? "Применить: уровень " + std::to_string(applied_.Level) : "Применить";
}

void LoadoutView::Evaluate(const CharacterType& c) {
  const std::uint8_t cls = c.ShownClass();
  const std::string className = db_.CharacterClasses[cls].Name;
  needs_ = NeedsOf(db_, loadout_, cls);
  plan_ = PlanStats(db_, needs_, cls, c.ShownSwordRank(), c.ShownMagicRank());
  // A character already past the plan's level keeps its level: the needs are met there.
  applied_ = plan_;
  if (plan_.What == StatPlan::Outcome::Ready && c.ShownLevel() > plan_.Level)
    applied_ =
        PlanAtLevel(db_, needs_, cls, c.ShownSwordRank(), c.ShownMagicRank(), c.ShownLevel());
  raisesLevel_ = applied_.What == StatPlan::Outcome::Ready && applied_.Level > c.ShownLevel();

  leftOut_.clear();
  for (const int part : needs_.NotForClass) {
    if (leftOut_.empty()) leftOut_.push_back("Не сложено, не для " + className + ":");
    leftOut_.push_back(db_.Equipment[loadout_.Slots[part].Item].Name + " (" +
                       FoldCase(LoadoutPartName(part)) + ")");
  }
  Total(UsableBy(needs_, loadout_));

  rows_.clear();
  for (int part = 1; part <= kLoadoutParts; ++part) {
    const SharedItem& slot = loadout_.Slots[part];
    const SlotNeeds& s = needs_.Slots[part];
    Row row{LoadoutPartName(part), kEmpty, {}, {}, "", s.Item == 0};
    if (!row.Empty) {
      row.Item = UpgradedName(db_.Equipment[slot.Item].Name, slot.State.Upgrade);
      row.Level = ItemLevelCell(s.MinLevel);
      if (s.ForClass) {
        row.Use = {"да", Mark::Met};
        for (int k = 1; k <= 3; ++k)
          row.Req[k] = {std::to_string(s.Req[k]), MarkOf(c, k, s.Req[k])};
      } else {
        row.Use = {"не для " + className, Mark::Unmet};
        for (int k = 1; k <= 3; ++k) row.Req[k] = {kNone, Mark::None};
      }
    }
    rows_.push_back(std::move(row));
  }
  Row total{"Нужно комплекту", "", {}, {}, ""};
  if (needs_.AnyItem) {
    for (int k = 1; k <= 3; ++k)
      total.Req[k] = {std::to_string(needs_.Req[k]), MarkOf(c, k, needs_.Req[k])};
    total.Level = ItemLevelCell(needs_.MinLevel);
  }
  rows_.push_back(std::move(total));

  planLines_.clear();
  const std::string ranks =
      db_.RankUp.RankName[c.ShownSwordRank()] + " и " + db_.RankUp.RankName[c.ShownMagicRank()];
  if (loadout_.Empty()) {
    planLines_.push_back(
        "Комплект пуст: предметы добавляет кнопка «В комплект» на странице «Экипировка».");
    return;
  }
  // One line for every item the class cannot use, so the plan stays a few lines long; the part's
  // caption in lower case, for the middle of a sentence.
  if (!needs_.NotForClass.empty()) {
    std::string line = "Не для класса " + className + ": ";
    for (std::size_t i = 0; i < needs_.NotForClass.size(); ++i) {
      const int part = needs_.NotForClass[i];
      line += (i == 0 ? "" : ", ") + db_.Equipment[loadout_.Slots[part].Item].Name + " (" +
              FoldCase(LoadoutPartName(part)) + ")";
    }
    planLines_.push_back(line + ".");
  }
  const std::string rest = needs_.NotForClass.empty() ? "" : " (без предметов не для класса)";
  switch (plan_.What) {
    case StatPlan::Outcome::Nothing:
      planLines_.push_back("Классу " + className + " нечего надеть из этого комплекта.");
      break;
    case StatPlan::Outcome::Ready:
      planLines_.push_back(className + " с рангами " + ranks + " наденет комплект" + rest +
                           " с уровня " + std::to_string(plan_.Level) + ".");
      planLines_.push_back(StatsLine("План", plan_.Level, plan_.Stats[1], plan_.Stats[2],
                                     plan_.Stats[3], plan_.FreePoints));
      planLines_.push_back(StatsLine("Сейчас", c.ShownLevel(), c.STR, c.INT, c.DEX, c.FreePoints));
      break;
    case StatPlan::Outcome::TooFewPoints:
      if (plan_.MissingPoints > 0)
        planLines_.push_back("Ни одного уровня до " + std::to_string(kMaxLevel) +
                             " не хватит: " + className + " с рангами " + ranks +
                             " недостаёт на уровне " + std::to_string(kMaxLevel) + " " +
                             PointsText(plan_.MissingPoints) + ".");
      else
        planLines_.push_back("Ни одного уровня до " + std::to_string(kMaxLevel) +
                             " не хватит: характеристика выходит за " +
                             std::to_string(kMaxStatInput) + ".");
      break;
    case StatPlan::Outcome::LevelTooHigh:
      planLines_.push_back("Предмету нужен уровень " + std::to_string(needs_.MinLevel) +
                           ", а выше " + std::to_string(kMaxLevel) + " уровней нет.");
      break;
  }
}

}  // namespace velmora
