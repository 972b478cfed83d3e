#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include "character/CurrentCharacter.h"
#include "equipment/ItemCode.h"
#include "loadout/LoadoutView.h"
#include "ui/MessageBoxes.h"
#include "ui/Page.h"

namespace velmora {

struct GameDatabase;

// The loadout page: the seven parts with what the current character's class needs for each
// item, the loadout's needs, the level and plan that make them wearable, and the items'
// totals. Its state is a LoadoutView; the widgets show it.
class LoadoutPage : public Page {
  Q_OBJECT
 public:
  LoadoutPage(const GameDatabase& db, CurrentCharacter currentCharacter,
              MessageBoxes& messages = DesktopMessages(), QWidget* parent = nullptr);

  QTreeWidget* listSlots;  // the seven parts, then the loadout's needs
  QPushButton* btnShowSlot;
  QPushButton* btnEmptySlot;
  QPushButton* btnCopyCode;
  QPushButton* btnPasteCode;
  QPushButton* btnUndo;
  QPushButton* btnRedo;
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

  void RestoreSession(const SessionStore& store) override;
  void SaveSession(SessionStore& store) const override;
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

  // Puts a loadout back as it was at a step.
  void RestoreStep(const Loadout& loadout);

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
  void CreateControls();
  void CreateTabOrder();
  // Records the change just made as one step back.
  void RecordStep(const Loadout& before, const QString& text);
  void Render();
  // What "Применить" will set, in words.
  QString ApplyTip() const;
  // What the item's part holds now.
  SharedItem PartHolding(const SharedItem& item) const;
  // An item's name with its upgrade level, as the parts list shows it.
  QString ShownName(const SharedItem& item) const;

  const GameDatabase& db_;
  CurrentCharacter currentCharacter_;
  MessageBoxes& messages_;
  LoadoutView view_;
  bool rendering_ = false;
};

}  // namespace velmora
