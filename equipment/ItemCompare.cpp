/*
 * Builds the list of differences between two items' cards for the comparison window. CompareCards
 * gets each card's content from CardContent and turns each section (level, values, options, craft,
 * requirements) into Entry lines. CompareEntries matches those lines by label and appends to a
 * single output, so the result follows section order. The requirements each card leaves unmet for
 * the current character come last. An item without content is compared as an empty card, so every
 * line of the other card shows as present on one side only.
 */
#include "equipment/ItemCompare.h"

#include <algorithm>
#include <optional>

#include "equipment/CardContent.h"
#include "equipment/Wearable.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// Shown in place of the value on the side that lacks a line.
constexpr char kAbsent[] = "\u2014";
// Index 0 is blank so that indexes 1..3 line up with CardRequirement::Req and with the
// Shortfall::Need values cast in AddUnmet.
constexpr const char* kStatNames[] = {"", "STR", "INT", "DEX"};

// One line of a card as it is compared: lines with the same label are matched, and their
// amounts compared when they count in the same unit.
struct Entry {
  Phrase Label;
  std::string Shown;
  long long Amount = 0;
  // Amounts are compared only when both Tenths and Unit agree; otherwise only the shown text is
  // compared.
  bool Tenths = false;
  std::string Unit;
  bool Need = false;  // a requirement: less is better
};

std::string Signed(long long difference, bool tenths) {
  // The sign is written separately and FormatAmount gets the magnitude, so a difference of -78
  // becomes "-" followed by the formatted 78.
  const unsigned magnitude = static_cast<unsigned>(difference < 0 ? -difference : difference);
  std::string text(difference < 0 ? "-" : "+");
  return text.append(FormatAmount(magnitude, tenths));
}

void Add(std::vector<CardDifference>& out, CardDifference::Kind what, const Phrase& label,
         const std::string& left, const std::string& right, const std::string& change = {}) {
  if (change.empty()) {
    out.push_back({what, Say("ItemCompare", "%1: %2 → %3").Arg(label).Arg(left).Arg(right)});
    return;
  }
  out.push_back(
      {what, Say("ItemCompare", "%1: %2 → %3 (%4)").Arg(label).Arg(left).Arg(right).Arg(change)});
}

void CompareEntries(const std::vector<Entry>& pinned, const std::vector<Entry>& shown,
                    std::vector<CardDifference>& out) {
  using Kind = CardDifference::Kind;
  // Each shown entry can be matched at most once, so repeated labels pair up in order: the first
  // pinned with the first shown, and so on.
  std::vector<bool> matched(shown.size(), false);
  for (const Entry& a : pinned) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < shown.size() && !found; ++i)
      if (!matched[i] && shown[i].Label == a.Label) found = i;
    if (!found) {
      Add(out, Kind::kOnlyPinned, a.Label, a.Shown, kAbsent);
      continue;
    }
    matched[*found] = true;
    const Entry& b = shown[*found];
    // Lines in different units or precision cannot be subtracted. They are reported as changed,
    // and only when their texts differ.
    if (a.Unit != b.Unit || a.Tenths != b.Tenths) {
      if (a.Shown != b.Shown) Add(out, Kind::kChanged, a.Label, a.Shown, b.Shown);
    } else if (a.Amount != b.Amount) {
      const bool higher = b.Amount > a.Amount;
      // For a requirement a higher amount is worse, so Need turns higher into kMoreNeeded rather
      // than kHigher.
      const Kind what = a.Need ? (higher ? Kind::kMoreNeeded : Kind::kLessNeeded)
                               : (higher ? Kind::kHigher : Kind::kLower);
      Add(out, what, a.Label, a.Shown, b.Shown, Signed(b.Amount - a.Amount, a.Tenths));
    }
  }
  // Shown entries that no pinned entry claimed are listed after all the pinned ones.
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (!matched[i]) Add(out, Kind::kOnlyShown, shown[i].Label, kAbsent, shown[i].Shown);
}

// The newline keeps different prefix and suffix pairs such as "a"+"bc" and "ab"+"c" from giving
// the same unit.
std::string AmountUnit(const CardAmountLine& line) { return line.Prefix + '\n' + line.Suffix; }

std::vector<Entry> LevelEntries(const ItemCardContent& card) {
  // A minimum level of 0 means the card has no level line.
  if (card.MinLevel == 0) return {};
  return {{Phrase::Plain("Level"), std::to_string(card.MinLevel), card.MinLevel, false, {}, true}};
}

std::vector<Entry> ValueEntries(const ItemCardContent& card) {
  std::vector<Entry> entries;
  for (const CardValueLine& line : card.Values)
    entries.push_back({Phrase::Plain(line.Name),
                       line.Shown(),
                       line.Value + static_cast<long long>(line.OptionAmount),
                       false,
                       {}});
  return entries;
}

std::vector<Entry> OptionEntries(const ItemCardContent& card) {
  std::vector<Entry> entries;
  for (const CardAmountLine& line : card.Options)
    entries.push_back(
        {Phrase::Plain(line.Name), line.Shown(), line.Amount, line.Tenths, AmountUnit(line)});
  return entries;
}

std::vector<Entry> CraftEntries(const ItemCardContent& card) {
  if (!card.Craft) return {};
  const CardAmountLine& line = *card.Craft;
  // The label is fixed, so two different craft bonuses still pair up; when their units differ they
  // give a kChanged line.
  return {{Say("ItemCompare", "Бонус крафта"), line.Text(), line.Amount, line.Tenths,
           AmountUnit(line)}};
}

// A class both cards name is compared stat by stat; a class only one names is one line.
std::vector<Entry> RequirementEntries(const ItemCardContent& card, const ItemCardContent& other) {
  std::vector<Entry> entries;
  for (const CardRequirement& block : card.Requirements) {
    // Per-stat lines are made only for a class both cards name, so they pair off stat by stat.
    const bool shared = std::ranges::any_of(
        other.Requirements, [&](const CardRequirement& r) { return r.ForClass == block.ForClass; });
    if (shared) {
      for (int k = 1; k <= 3; ++k)
        entries.push_back({Phrase::Plain(block.ClassName + " " + kStatNames[k]),
                           std::to_string(block.Req[k]),
                           block.Req[k],
                           false,
                           {},
                           true});
      continue;
    }
    std::string whole;
    for (int k = 1; k <= 3; ++k)
      whole +=
          (k > 1 ? "  " : "") + std::string(kStatNames[k]) + ": " + std::to_string(block.Req[k]);
    // A class only this card names becomes one line with its whole text. The unit "block" keeps it
    // out of amount comparison.
    entries.push_back({Phrase::Plain(block.ClassName), whole, 0, false, "block"});
  }
  return entries;
}

std::string ClassName(const GameDatabase& db, std::uint8_t cls) {
  // An unknown class id shows as the dash rather than failing.
  return db.CharacterClasses.Has(cls) ? db.CharacterClasses[cls].Name : std::string(kAbsent);
}

// What the current character lacks for one card, as the card colours it red.
void AddUnmet(const GameDatabase& db, const ItemCardContent& card, const CharacterType& current,
              CardDifference::Kind what, std::vector<CardDifference>& out) {
  const Phrase line = what == CardDifference::Kind::kUnmetPinned
                          ? Say("ItemCompare", "Закреплённый: не выполнено %1 (у персонажа %2)")
                          : Say("ItemCompare", "Показанный: не выполнено %1 (у персонажа %2)");
  const auto unmet = [&](const std::string& need, const std::string& have) {
    out.push_back({what, Phrase(line).Arg(need).Arg(have)});
  };
  // Judged as the card and the search judge it; only the words are the window's own.
  const Wearability wear = WearOf(card, current);
  auto need = wear.Unmet.begin();
  // A level shortfall is taken only from the front of Unmet. The stat loop below then starts after
  // it.
  if (need != wear.Unmet.end() && need->What == Shortfall::Need::Level) {
    unmet(LevelText(card.MinLevel), std::to_string(current.ShownLevel()));
    ++need;
  }
  // The class line lists every class that may use the item, joined by " / ", against the
  // character's own class.
  if (!wear.ForClass) {
    std::string classes;
    for (const std::uint8_t cls : card.UsableBy)
      classes += (classes.empty() ? "" : " / ") + ClassName(db, cls);
    unmet(classes, ClassName(db, current.Class));
  }
  // Indexed 1..3 like kStatNames, with index 0 unused.
  const std::uint16_t have[4] = {0, current.STR, current.INT, current.DEX};
  for (; need != wear.Unmet.end(); ++need) {
    const int k = static_cast<int>(need->What);
    // The need is rebuilt as what the character has plus what it lacks. INT 10 missing 50 shows as
    // "INT: 60" against 10.
    unmet(std::string(kStatNames[k]) + ": " + std::to_string(have[k] + need->Missing),
          std::to_string(have[k]));
  }
}

}  // namespace

std::vector<CardDifference> CompareCards(const GameDatabase& db, const CardItem& pinned,
                                         const CardItem& shown, const CharacterType& current) {
  const std::optional<ItemCardContent> a = CardContent(db, pinned.Item, pinned.State);
  const std::optional<ItemCardContent> b = CardContent(db, shown.Item, shown.State);
  // An empty card stands in for an item with no content, so the other card's lines all come out
  // one-sided.
  const ItemCardContent none;
  const ItemCardContent& left = a ? *a : none;
  const ItemCardContent& right = b ? *b : none;

  std::vector<CardDifference> out;
  CompareEntries(LevelEntries(left), LevelEntries(right), out);
  CompareEntries(ValueEntries(left), ValueEntries(right), out);
  CompareEntries(OptionEntries(left), OptionEntries(right), out);
  CompareEntries(CraftEntries(left), CraftEntries(right), out);
  // Each side is built knowing the other's classes, so both agree on which classes are compared
  // stat by stat.
  CompareEntries(RequirementEntries(left, right), RequirementEntries(right, left), out);
  // Unmet requirements are reported only for a card that has content.
  if (a) AddUnmet(db, left, current, CardDifference::Kind::kUnmetPinned, out);
  if (b) AddUnmet(db, right, current, CardDifference::Kind::kUnmetShown, out);
  return out;
}

}  // namespace velmora
