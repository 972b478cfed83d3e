#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <array>
#include <cstdint>

#include "character/Roster.h"
#include "draw/DrawList.h"
#include "equipment/CraftRandom.h"
#include "equipment/UpgradeRules.h"
#include "equipment/UpgradeState.h"
#include "equipment/ViewHistory.h"
#include "ui/DrawListPainter.h"
#include "ui/PaintBox.h"
#include "ui/Skin.h"

namespace velmora {

struct PictureLists;

inline constexpr int kForceButtonCount = kForceButtons;

// The equipment page: kind buttons, the item tree, the history, the upgrade controls and the
// item card. It reads the current character of the roster to colour the requirements.
class EquipmentPage : public QWidget {
  Q_OBJECT
 public:
  EquipmentPage(const Roster& chars, const PictureLists& pictures, QWidget* parent = nullptr);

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

  // Page state.
  std::uint8_t CurrentKind = 0;
  std::uint16_t ViewedItem = 0;
  UpgradeState Upgrade;
  ViewHistory History;
  // The kind whose items the tree shows; going back in the history does not change it.
  std::uint8_t TreeKind = 0;

  // Gives the force-upgrade buttons their icons and hints, all disabled.
  void PrepareForceButtons();
  // Draws the card of an item (0 = none) on pbE and fills listCat; a new item also sets which
  // extenders and force-upgrade buttons are enabled.
  void DrawItemCard(std::uint16_t item, bool newItem, bool addToHistory);

  void FillTree(int kind);
  void treeClick();
  void AddToHistory();
  void btnHprevClick();
  void btnHnextClick();

  void btnCoreClick(int core);         // 0..4
  void btnSlotClick(int count);        // 0..2
  void btnSlotExtClick(int extender);  // 1..3
  void btnCraftClick(int craftLevel);  // 1..4
  void btnCraft5Click();
  void btnFUClick(int button);  // 1..27

 private:
  void CreateControls();
  void CreateUpgradeControls();
  void CreateForceControls();
  void SetExtendersEnabled(bool enabled);
  void Redraw() { DrawItemCard(ViewedItem, false, true); }
  void Restore(const HistoryEntry& entry);
  void UpdateHistoryButtons();
  void ShowSetOverview(const QString& group);
  void Paint(const DrawList& ops);

  const Roster& chars_;
  const PictureLists& pictures_;
  FontTextMetrics cardMetrics_;
  CraftRandom random_;
};

}  // namespace velmora
