#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "character/CharacterRecord.h"
#include "draw/DrawList.h"
#include "equipment/ItemCard.h"  // the card's colours, which the page shows the table in
#include "gamedb/Phrase.h"
#include "loadout/Loadout.h"
#include "loadout/LoadoutPlan.h"
#include "loadout/LoadoutTotals.h"

namespace velmora {

struct GameDatabase;

// The loadout page without its widgets: the loadout, the chosen slot, and what the page shows
// of it for the current character.
class LoadoutView {
 public:
  // A requirement as the card colours it: met, unmet, or of no use to the class.
  enum class Mark { None, Met, Unmet };

  struct Cell {
    Phrase Text;
    Mark State = Mark::None;
    friend bool operator==(const Cell&, const Cell&) = default;
  };

  // One line of the slot table: part, item, class, STR, INT, DEX, level.
  struct Row {
    Phrase Part;
    Phrase Item;  // name with its upgrade level, or "пусто"
    Cell Use;
    OneBased<Cell, 3> Req;
    std::string Level;   // the number, or "—"
    bool Empty = false;  // a slot without an item
    friend bool operator==(const Row&, const Row&) = default;
  };

  explicit LoadoutView(const GameDatabase& db);

  const Loadout& Current() const { return loadout_; }
  // The slot chosen in the table, 1..7; 0 for none.
  int Selected() const { return selected_; }

  // The viewed item goes into its part's slot, which becomes the chosen one; the part, or 0.
  int Put(const SharedItem& item);
  // Empties a slot; false when it was empty.
  bool EmptySlot(int part);
  // Chooses a slot, 1..7, or none with 0; anything else leaves the choice as it is.
  void Select(int part);
  // A loadout from a share code or the session replaces the one there was.
  void Replace(const Loadout& loadout);

  // Judges the loadout for a character: call after every change of either.
  void Evaluate(const CharacterType& c);

  const LoadoutNeeds& Needs() const { return needs_; }
  // The lowest level that wears the loadout, and its stats.
  const StatPlan& Plan() const { return plan_; }
  // What "Применить" sets: the plan at the character's own level when it is at or above the
  // plan's, so applying never lowers a level.
  const StatPlan& Applied() const { return applied_; }
  // Whether "Применить" raises the character's level.
  bool RaisesLevel() const { return raisesLevel_; }
  // "Применить", or "Применить: уровень 68" when it raises the level.
  Phrase ApplyCaption() const;
  // What the items the current class may use add up to.
  const std::vector<LoadoutTotal>& Totals() const { return totals_; }
  // The items left out of the totals, one line each after a heading; empty when none is.
  const std::vector<Phrase>& LeftOutOfTotals() const { return leftOut_; }

  // The table's lines as the last Evaluate left them: the seven slots, then the loadout's needs.
  const std::vector<Row>& Rows() const { return rows_; }
  // The plan in words, one line each.
  const std::vector<Phrase>& PlanLines() const { return planLines_; }
  // Whether "Применить" has a plan to set.
  bool CanApply() const { return applied_.What == StatPlan::Outcome::Ready; }

 private:
  // The totals over the items the class may use; counted again only when those change.
  void Total(const Loadout& usable);

  const GameDatabase& db_;
  Loadout loadout_;
  int selected_ = 0;
  LoadoutNeeds needs_;
  StatPlan plan_;
  StatPlan applied_;
  bool raisesLevel_ = false;
  Loadout totalled_;
  std::vector<LoadoutTotal> totals_;
  std::vector<Phrase> leftOut_;
  std::vector<Row> rows_;
  std::vector<Phrase> planLines_;
};

// The card's colour of a requirement so marked: white met, red unmet, grey of no use to the
// class.
Colour MarkColour(LoadoutView::Mark mark);

// Whose stats a line of the plan gives: the plan's, or the character's now.
enum class StatsOf { Plan, Now };

// "План: уровень 109, STR 49, INT 426, DEX 97, свободно 3 очка." ("Сейчас: ..." for Now).
Phrase StatsLine(StatsOf whose, int level, int str, int intl, int dex, long long free);

}  // namespace velmora
