#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/CurrentCharacter.h"
#include "character/Roster.h"
#include "equipment/ItemCode.h"
#include "loadout/LoadoutView.h"
#include "loadout/SetsBook.h"
#include "ui/MessageBoxes.h"
#include "ui/Page.h"

namespace velmora {

struct GameDatabase;
class CharacterPage;
class EquipmentPage;

// The loadout page: the current character's named sets, and of the chosen one the seven parts
// with what the character's class needs for each item, the set's needs, the level and plan
// that make them wearable, and the items' totals. Its state is a LoadoutView and the sets of
// the roster's characters; the widgets show them.
class LoadoutPage : public Page {
  Q_OBJECT
 public:
  // A page of its own, for one character that `currentCharacter` gives; no file.
  LoadoutPage(const GameDatabase& db, CurrentCharacter currentCharacter,
              MessageBoxes& messages = DesktopMessages(), QWidget* parent = nullptr);
  // The program's page: the sets of the roster's characters, read from "VM-Sets.dat" in
  // `folder` (once the roster has been read) and written there when the roster is saved; no
  // folder, no file.
  LoadoutPage(const GameDatabase& db, Roster& roster, std::optional<std::filesystem::path> folder,
              MessageBoxes& messages = DesktopMessages(), QWidget* parent = nullptr);
  ~LoadoutPage() override;

  QLabel* labSets;
  QComboBox* cmbSets =
      nullptr;  // the current character's sets; its text field names the chosen one
  QPushButton* btnNewSet;
  QPushButton* btnRenameSet;
  QPushButton* btnDuplicateSet;
  QPushButton* btnDeleteSet;
  QTreeWidget* listSlots;  // the seven parts, then the loadout's needs
  QPushButton* btnShowSlot;
  QPushButton* btnEmptySlot;
  QPushButton* btnCopyCode;
  QPushButton* btnPasteCode;
  QPushButton* btnUndo;
  QPushButton* btnRedo;
  QPushButton* btnTakeOrphan;  // shown while sets whose character is gone wait to be taken
  QPushButton* btnCopyBuild;
  QGroupBox* frPlan;
  QLabel* labPlan;
  QPushButton* btnApply;
  QLabel* labHelp;
  QGroupBox* frTotals;
  QLabel* labTotalsNote;
  QListWidget* listTotals;

  // Place 80, "pgLoadout", "Комплект".
  static PageEntry Entry();

  const LoadoutView& View() const { return view_; }
  const SetsBook& Sets() const { return book_; }
  // The current character's sets.
  const CharacterSets& CurrentSets() const;

  void Retranslate() override;
  void RestoreSession(const SessionStore& store) override;
  void SaveSession(SessionStore& store) const override;
  QString SaveFiles() override;
  // Takes items from the equipment page and shows its items there, and sets the character
  // page to its plan.
  void Link(const std::vector<Page*>& pages) override;

  // An item with its upgrades into its part's slot; the part, or 0 for an item without one.
  int Put(const SharedItem& item);
  // A loadout from the session; no step to undo.
  void Restore(const Loadout& loadout);
  // The current character changed: the needs and the plan are judged for it again.
  void CurrentCharacterChanged() override;

  void SelectSlot(int part);  // 1..7; 0 for none
  void btnShowSlotClick();
  void btnEmptySlotClick();
  void btnCopyCodeClick();
  void btnPasteCodeClick();
  void btnApplyClick();

  // The set chooser. Each change of the sets is a step back; choosing one is not.
  void ChooseSet(int index);
  // "Новый": an empty set named `name`, or the next free "Комплект N", chosen.
  void NewSet(const QString& name = {});
  // A name typed into the chooser: the chosen set takes it (a new set when there is none).
  // False for a name that cannot be stored (empty, over 40 bytes, control characters).
  bool RenameSet(const QString& name);
  void DuplicateSet();
  void DeleteSet();
  // Sets whose character is gone, given to the current character with their names.
  void TakeOrphan(std::size_t index);
  // "Копировать сборку": the current character with all its sets as one code.
  void btnCopyBuildClick();
  // A build code in the text is added to the roster as a character with its sets, as one step
  // shown on `madeOn`; true when the text held one (added, or refused with a message), false
  // when it holds another code or none.
  bool PasteBuild(const std::string& text, Page* madeOn);

  // What a step keeps: a character's sets and the sets waiting for theirs.
  struct SetsStep {
    EntryId Id = 0;
    CharacterSets Sets;
    std::vector<OrphanSets> Orphans;
    friend bool operator==(const SetsStep&, const SetsStep&) = default;
  };
  // Puts the sets back as they were at a step.
  void RestoreStep(const SetsStep& step);

 signals:
  // A slot's item is to be shown on the equipment page with its upgrades.
  void ShowItem(const velmora::SharedItem& item);
  // "Применить": the current character is to take this level and these stats.
  void ApplyPlan(int level, int str, int intl, int dex);
  // The loadout itself changed (an item put in or taken out, a code, a step back).
  void LoadoutChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LoadoutPage(const GameDatabase& db, CurrentCharacter currentCharacter, Roster* roster,
              std::unique_ptr<Roster> ownRoster, std::optional<std::filesystem::path> folder,
              MessageBoxes& messages, QWidget* parent);
  void CreateControls();
  void CreateSetControls();
  void CreateTabOrder();
  SetsStep State() const;
  // "Комплект" in the interface's language: the name a character's first set is given when it
  // is made; names already given stay as they are.
  static std::string FirstSetName();
  // The sets with `gear` in the chosen set, or in a first set "Комплект" when there is none.
  static CharacterSets WithGear(CharacterSets sets, const Loadout& gear);
  // The view's loadout goes into the chosen set (the first set, "Комплект", when the character
  // has none), as one step.
  void StoreGear(const SetsStep& before, const QString& text);
  // The sets change as one step, and the chosen one is shown.
  void ChangeSets(const CharacterSets& sets, const QString& text);
  // Records the change just made as one step back.
  void RecordStep(const SetsStep& before, const QString& text);
  // Shows the current character's chosen set.
  void ShowChosen();
  // Keeps the record of a current character that is no saved one's, for its sets' sake.
  void NoteCurrent();
  void Render();
  void RenderSets();
  // The name typed into the chooser's field, taken when Enter is pressed or the field is left.
  void CommitTypedName();
  // Tells the equipment page what putting its card's item into the chosen set would change.
  void ShowSwapLine();
  // The note beside "В комплект" on the equipment page, kept to be said again in another
  // language.
  void ShowLoadoutNote(std::function<QString()> note);
  // What "Применить" will set, in words.
  QString ApplyTip() const;
  // What the item's part holds now.
  SharedItem PartHolding(const SharedItem& item) const;
  // An item's name with its upgrade level, as the parts list shows it.
  QString ShownName(const SharedItem& item) const;

  const GameDatabase& db_;
  CurrentCharacter currentCharacter_;
  std::unique_ptr<Roster> ownRoster_;
  Roster& roster_;
  MessageBoxes& messages_;
  LoadoutView view_;
  SetsBook book_;
  std::unique_ptr<SetsFile> setsFile_;
  std::optional<Phrase> readError_;  // said once the page is in its window
  EntryId shownId_ = 0;
  CharacterPage* characters_ = nullptr;
  EquipmentPage* equipment_ = nullptr;
  SharedItem viewed_;  // the equipment card's item, weighed against the chosen set
  std::function<QString()> loadoutNote_;
  bool rendering_ = false;
};

}  // namespace velmora
