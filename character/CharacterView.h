#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/Roster.h"
#include "character/StatFormulas.h"

namespace velmora {

struct GameDatabase;

// The character planner page without its widgets: what every control shows and the
// operations its handlers perform on the current character of the roster.
class CharacterView {
 public:
  enum class StatField { Level, STR, INT, DEX };

  // What the input fields show.
  struct Fields {
    std::string Name;   // edCharName
    int ClassRow = -1;  // cmbCharClas; -1 while it is empty
    int Level = 1;      // edCharLevel
    int STR = 1;
    int INT = 1;
    int DEX = 1;
    int SwordRow = -1;  // cmbCharSkill1
    int MagicRow = -1;  // cmbCharSkill2
    friend bool operator==(const Fields&, const Fields&) = default;

    // The field of a level or stat input.
    int& Stat(StatField field) {
      switch (field) {
        case StatField::STR:
          return STR;
        case StatField::INT:
          return INT;
        case StatField::DEX:
          return DEX;
        case StatField::Level:
          break;
      }
      return Level;
    }
  };

  // The value labels as the last ShowCharacter left them.
  struct Figures {
    std::int64_t HP = 0;
    std::int64_t MP = 0;
    std::int64_t FreePoints = 0;
    OneBased<std::int64_t, 5> Derived;  // Attack, Magic, Defense, Hit Rate, Defense Rate
    friend bool operator==(const Figures&, const Figures&) = default;
  };

  // One row of the roster list. Saving over a row refreshes its level but not its name.
  struct ListRow {
    int Level = 1;
    std::string Name;
    friend bool operator==(const ListRow&, const ListRow&) = default;
  };

  // All the page shows and the roster holds, to go back to (undo). The saved characters are
  // shared between snapshots while they stay the same: a step that edits the current
  // character costs one record, not the roster.
  struct Snapshot {
    std::shared_ptr<const std::vector<CharacterType>> Saved;
    std::shared_ptr<const std::vector<EntryId>> Ids;  // of every slot, the current one's first
    CharacterType Current;
    Fields Inputs;
    std::optional<std::string> NameCaption;
    std::optional<Figures> Shown;
    std::optional<std::size_t> Selected;
    std::uint8_t EmblemClass = 0;
    friend bool operator==(const Snapshot& a, const Snapshot& b) {
      return (a.Saved == b.Saved || (a.Saved && b.Saved && *a.Saved == *b.Saved)) &&
             (a.Ids == b.Ids || (a.Ids && b.Ids && *a.Ids == *b.Ids)) && a.Current == b.Current &&
             a.Inputs == b.Inputs && a.NameCaption == b.NameCaption && a.Shown == b.Shown &&
             a.Selected == b.Selected && a.EmblemClass == b.EmblemClass;
    }
  };

  CharacterView(Roster& chars, const GameDatabase& db);

  // The state now; `previous` lends its saved characters when they have not changed.
  Snapshot TakeSnapshot(const Snapshot* previous = nullptr) const;
  // Puts the roster and the page back exactly as the snapshot had them.
  void Restore(const Snapshot& snapshot);

  const Fields& Inputs() const { return fields_; }
  // The character the operations edit: slot 0 of the roster.
  const CharacterType& Current() const { return chars_.Current(); }
  EntryId CurrentId() const { return chars_.CurrentId(); }
  // labCharName; none ("?") until the name first changes.
  const std::optional<std::string>& NameCaption() const { return nameCaption_; }
  // None ("?") until the first ShowCharacter.
  const std::optional<Figures>& Shown() const { return figures_; }
  const std::vector<ListRow>& Rows() const { return rows_; }
  std::optional<std::size_t> SelectedRow() const { return selected_; }
  // The entries of the class and rank lists, filled when the page is prepared.
  const std::vector<std::string>& ClassNames() const { return classNames_; }
  const std::vector<std::string>& RankNames() const { return rankNames_; }
  // The emblem last drawn into the header (class 1..6; 0 before the first) and how many
  // have been drawn so far; an operation draws at most one.
  std::uint8_t EmblemClass() const { return emblemClass_; }
  unsigned EmblemDraws() const { return emblemDraws_; }

  // The default character, the class and rank lists, the roster list; the first saved
  // character chosen, or the default one reset.
  void PrepareCharacterPage();
  // Recalculates the current character and shows it.
  void ShowCharacter();
  void FillCharacterList();
  void DrawClassEmblem();

  // The name field's new text.
  void ChangeName(const std::string& text);
  // Only the class changes; the reset applies it.
  void ChooseClass(int row);
  void ChooseSwordRank(int row);
  void ChooseMagicRank(int row);
  // A finished edit of the level or a stat: the stats are kept within the point budget.
  void EnterStat(StatField field, int value);
  void Reset();
  // Sets the current character to a plan: the reset at that level, then each stat raised to
  // the plan through the stat handler.
  void ApplyPlan(int level, int str, int intl, int dex);

  // Appends the current character to the roster; false when the roster is full.
  bool Add();
  // Saves the current character over the selected row.
  void SaveOverSelected();
  // Deletes the selected row and chooses the first one left.
  void DeleteSelected();
  void SelectRow(std::optional<std::size_t> row);
  // Makes the selected row's character the current one.
  void ChooseSelected();

  // What "Копировать код" shares: the selected saved character, or the current one.
  const CharacterType& CharacterToShare() const;
  // Appends a character from elsewhere to the roster as "Добавить" would and shows it, as a
  // click on its new row would; false when the roster is full (nothing changes).
  bool AddCharacter(const CharacterType& c);

 private:
  // The list's rows as the saved characters are.
  void ListSavedRows();
  // The name field is set to `text`; as with the field, only a different text counts.
  void SetNameField(const std::string& text);
  // writeStats is clear while a stat edit is being applied: the fields keep what was typed.
  void Show(bool writeStats);

  Roster& chars_;
  const GameDatabase& db_;
  Fields fields_;
  std::optional<std::string> nameCaption_;
  std::optional<Figures> figures_;
  std::vector<ListRow> rows_;
  std::optional<std::size_t> selected_;
  std::vector<std::string> classNames_;
  std::vector<std::string> rankNames_;
  std::uint8_t emblemClass_ = 0;
  unsigned emblemDraws_ = 0;
};

}  // namespace velmora
