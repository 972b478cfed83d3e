#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPair>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QTreeWidget>
#include <QWidget>
#include <array>
#include <cstdint>

#include "character/CurrentCharacter.h"
#include "draw/DrawList.h"
#include "equipment/EquipmentSearch.h"
#include "equipment/EquipmentView.h"
#include "equipment/ItemCode.h"
#include "equipment/ItemCompareWidget.h"
#include "ui/DrawListPainter.h"
#include "ui/MessageBoxes.h"
#include "ui/Page.h"
#include "ui/PaintBox.h"
#include "ui/PictureMenu.h"
#include "ui/SearchField.h"
#include "ui/Skin.h"

namespace velmora {

struct GameDatabase;
struct PictureLists;

inline constexpr int kForceButtonCount = kForceButtons;

// The equipment page: kind buttons, the item tree, the history, the upgrade controls and the
// item card. Its state is an EquipmentView; the widgets show it. It reads the current character
// to colour the requirements.
class EquipmentPage : public Page {
  Q_OBJECT
 public:
  EquipmentPage(const GameDatabase& db, CurrentCharacter currentCharacter,
                const PictureLists& pictures, MessageBoxes& messages = DesktopMessages(),
                SaveFileChooser& files = DesktopFileChooser(), QWidget* parent = nullptr);

  // Place 20, "pgEquipment", "Экипировка".
  static PageEntry Entry();
  void RestoreSession(const SessionStore& store) override;
  void SaveSession(SessionStore& store) const override;

  // btnTyp1..btnTyp9 by kind; entry 0 is unused.
  std::array<GlyphButton*, 10> TypButtons{};
  QTreeWidget* tree;
  QGroupBox* frHist;
  GlyphButton* btnHprev;
  GlyphButton* btnHnext;
  QProgressBar* progHist;

  QGroupBox* frCore;
  QPushButton* btnCore0;
  std::array<GlyphButton*, 5> CoreButtons{};     // btnCore1..btnCore4
  std::array<GlyphButton*, 4> SlotExtButtons{};  // btnSlotExt1..btnSlotExt3
  std::array<QPushButton*, 3> SlotButtons{};     // btnSlot0..btnSlot2

  QGroupBox* frCraft;
  QComboBox* cmbCraft;
  QLineEdit* edCraft;
  std::array<QPushButton*, 6> CraftButtons{};  // btnCraft1..btnCraft5

  QGroupBox* frForce;
  // btnFU1..btnFU27 by number; entry 0 is unused.
  std::array<GlyphButton*, kForceButtonCount + 1> FUButtons{};
  QLabel* labCat;
  QListWidget* listCat;

  PaintBox* pbE;
  // Finds items of every kind; a chosen one is shown as a click in its kind's tree shows it.
  // Each result says the item's level and whether the current character can wear it now.
  SearchField* edSearch;
  // "Надену сейчас": only the items the current character can wear at its level and stats are
  // offered.
  QCheckBox* chkWearable;

  // "Сравнить" pins the item on the card; the window compares every later item with it. The
  // window is made when first needed.
  QPushButton* btnCompare;
  ItemCompareWidget* frmCompare = nullptr;
  QPushButton* btnCopyCode;
  QPushButton* btnPasteCode;
  // "В комплект" puts the viewed item with its upgrades into its part's slot of the loadout;
  // the label beside it says what putting the item in would change (the swap line), or what the
  // loadout took.
  QPushButton* btnToLoadout;
  QLabel* labLoadout;

  const EquipmentView& View() const { return view_; }
  // For callers that bring the view to a state through its operations before drawing a card
  // (benchmarks).
  EquipmentView& View() { return view_; }

  // Gives the force-upgrade buttons their icons and hints, all disabled.
  void PrepareForceButtons();
  // Draws the card of an item with the view's upgrade state on pbE and lists its catalysts in
  // listCat; a black card for 0 or a row without a card. It only draws: what the view shows is
  // decided by its operations.
  void DrawItemCard(std::uint16_t item);

  // The current character changed: the card shown is drawn again for it, with no history
  // entry, and the search's results and the tree's item tips judge it anew. A set overview and
  // the black card do not read the character and stay.
  void CurrentCharacterChanged() override;
  // Every caption, tip and name, and what the view renders in words, in the interface's
  // language.
  void Retranslate() override;

  void FillTree(int kind);
  void treeClick();
  void btnHprevClick();
  void btnHnextClick();

  // The search text changed: the items that match are offered under the field.
  void edSearchChange(const QString& text);
  // "Надену сейчас" checked or cleared: the results follow, the list left open or closed.
  void chkWearableClick(bool on);
  // An item chosen among the results: its kind's tree, its node and its card, as a click on
  // the node gives them.
  void ShowFoundItem(std::uint16_t item);

  void btnCoreClick(int core);         // 0..4
  void btnSlotClick(int count);        // 0..2
  void btnSlotExtClick(int extender);  // 1..3
  void btnCraftClick(int craftLevel);  // 1..4
  void btnCraft5Click();
  void btnFUClick(int button);  // 1..27
  void btnCompareClick();

  // Share codes through the clipboard. Copying takes the viewed item with its upgrades; pasting
  // shows the item of a code with its upgrades as a new history entry.
  void btnCopyCodeClick();
  void btnPasteCodeClick();
  // Ctrl+C on the card: the code, and below it the card's text lines.
  void CopyCard();
  // Shows an item with an upgrade state, with a history entry: its kind's tree with its node
  // chosen, as a click on the node gives them, and its card with the state; false for a row
  // without a card.
  bool ShowUpgradedItem(std::uint16_t item, const UpgradeState& state);

  // Pressing it drops the swap line, which the put makes stale, so the put's note shows.
  void btnToLoadoutClick();
  // What the loadout holds or took; shown beside "В комплект" while no swap line is set.
  void ShowLoadoutNote(const QString& text);
  // What putting the viewed item into the current set would change: `needs` one line such as
  // "STR 312 → 340, с уровня 68 → 74"; `totals` the set's totals lines that change, each with
  // better=true/false. An empty needs clears the line (the label shows its usual note).
  void ShowSwapLine(const QString& needs, const QList<QPair<bool, QString>>& totals);

 protected:
  // Esc anywhere on the page closes the comparison window.
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  // "В комплект" was pressed on an item.
  void PutIntoLoadout(const velmora::SharedItem& item);
  // The card now shows this item with these upgrades; SharedItem{} when it shows none.
  void ViewedItemChanged(const velmora::SharedItem& item);

 private:
  void CreateControls();
  void CreateUpgradeControls();
  void CreateForceControls();
  void CreateShareControls();
  void CreateLoadoutControls();
  void CreateTabOrder();
  // Shows what an operation of the view changed, then the controls.
  void ShowChange(const EquipmentView::Change& change);
  // Brings the buttons and the history bar in line with the view.
  void ShowControls();
  void FillCraftCombo();
  // Puts the view's tree into the tree control.
  void ShowTree();
  // Highlights the viewed item's node when the tree shows its kind, and no node otherwise.
  void HighlightViewedNode();
  void Paint(const DrawList& ops);
  // The results of the search for the current character, each line in the card's colour.
  QList<SearchField::Result> SearchResults() const;
  // The tips of the tree's item nodes: the item's name, its level and whether the current
  // character can wear it.
  void ShowItemTips();
  // Reports the item the card shows when it is another than last reported.
  void ReportViewedItem();
  // The swap line when there is one, else the note, on the label and the button's tip.
  void ShowLoadoutLine();
  // Brings the comparison window in line with the view: shown with both cards while an item is
  // pinned, hidden otherwise.
  void ShowComparison();
  void frmCompareClose();
  // Where the upgrade controls are on the screen, which the comparison window keeps clear of.
  QRect UpgradeControlsOnScreen() const;

  const GameDatabase& db_;
  CurrentCharacter currentCharacter_;
  const PictureLists& pictures_;
  MessageBoxes& messages_;
  FontTextMetrics cardMetrics_;
  EquipmentView view_;
  EquipmentSearch search_;
  // The item last reported by ViewedItemChanged.
  SharedItem reportedItem_;
  QString loadoutHint_;  // the button's own tip
  QString loadoutNote_;
  QString swapNeeds_;
  QList<QPair<bool, QString>> swapTotals_;
};

}  // namespace velmora
