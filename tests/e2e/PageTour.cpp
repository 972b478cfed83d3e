/*
 * Drives every tab of the main window with mouse clicks and typing, in tab order, and returns a
 * line for each expected effect that did not follow. Tour::Run clicks each tab, calls the step for
 * that tab, then passes the tab's index to the optional `visited` callback. Steps depend on each
 * other through the program's own state: the character made on the first tab is the one that the
 * loadout's plan is applied to, and the item sent to the loadout from the equipment tab is the one
 * the loadout tab lists and shows. Failed checks are recorded and the tour goes on.
 */
#include "PageTour.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "app/MainUnit.h"
#include "character/CharacterPage.h"
#include "equipment/EquipmentPage.h"
#include "gamedb/GameDatabase.h"
#include "info/InfoPage.h"
#include "loadout/LoadoutCode.h"
#include "loadout/LoadoutPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"

namespace velmora {

namespace {

// Indexes in the tab widget's order. Tabs 2 and 3 reach the default case and are only clicked.
constexpr int kCharacterTab = 0;
constexpr int kEquipmentTab = 1;
constexpr int kQuestTab = 4;
constexpr int kMonsterTab = 5;
constexpr int kInfoTab = 6;
constexpr int kLoadoutTab = 7;
// Index into the loadout's Slots. The slot list starts its rows at 0, so the orb is on row
// kOrbPart - 1.
constexpr int kOrbPart = 7;
// The set a player might post for the tour's Wizard: an Osmium martial set and a Lapis Orb, the
// suit with a slot and a Defense option.
constexpr const char* kTourSet[] = {"Osmium Martialgloves", "Osmium Martialboots",
                                    "Osmium Martialhelm", "Osmium Martialsuit", "Lapis Orb"};

// A weapon of middle grade for the tour's character: its card has requirements that the
// character meets, a picture, craft bonuses and force options.
constexpr char kTourItem[] = "Bluestin Orb";
// Index into TypButtons of the kind whose tree holds kTourItem.
constexpr int kTourItemKind = 5;
constexpr int kTourMonsterMap = 3;
// How many monsters are selected. With `count` rows the picked rows are n * (count - 1) / 3; for
// 10 rows that gives rows 0, 3, 6 and 9.
constexpr int kTourMonsters = 4;

class Tour {
 public:
  explicit Tour(TfrmMain& frmMain) : main_(frmMain) {}

  QStringList Run(const std::function<void(int)>& visited) {
    main_.activateWindow();
    Expect(QTest::qWaitForWindowActive(&main_), "main window active");
    // Bounded by the widget's own tab count, so every tab is clicked, including ones without a
    // step.
    for (int tab = 0; tab < main_.pg->count(); ++tab) {
      ClickTab(tab);
      switch (tab) {
        case kCharacterTab:
          UseCharacterPage();
          break;
        case kEquipmentTab:
          UseEquipmentPage();
          break;
        case kQuestTab:
          UseQuestPage();
          break;
        case kMonsterTab:
          UseMonsterPage();
          break;
        case kInfoTab:
          Expect(main_.pg->currentWidget() == main_.PageOf<InfoPage>(), "the information page is shown");
          break;
        case kLoadoutTab:
          UseLoadoutPage();
          break;
        default:
          break;  // the reserved pages hold no controls
      }
      // Called after the tab's step, so the callback sees the page as that step left it.
      if (visited) visited(tab);
    }
    return faults_;
  }

 private:
  void Expect(bool ok, const QString& what) {
    if (!ok) faults_ << "not done: " + what;
  }

  void ClickTab(int tab) {
    QTabBar* bar = main_.pg->tabBar();
    // Clicks the middle of the tab's rectangle, so the tab must be visible in the bar.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    Expect(main_.pg->currentIndex() == tab, QStringLiteral("tab %1 chosen").arg(tab + 1));
  }

  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  static void ClickRow(QTreeWidget* list, QTreeWidgetItem* item,
                       Qt::KeyboardModifiers modifiers = {}) {
    // Scrolling first puts the row inside the viewport, so the centre of visualItemRect is a point
    // that the click can actually reach.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
  }

  // Clicks into the field, selects its text and types over it, one key at a time.
  static void TypeOver(QWidget* field, const QString& text) {
    // The click near the left edge, at mid height, gives the field focus before Ctrl+A selects its
    // text.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(8, field->height() / 2));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar letter : text) {
      // Non-digits go as Key_A carrying the real character as text, which the field inserts.
      const auto key = letter.isDigit() ? Qt::Key(Qt::Key_0 + letter.digitValue()) : Qt::Key_A;
      QTest::sendKeyEvent(QTest::Click, field, key, letter, Qt::NoModifier);
    }
  }

  static void Enter(QSpinBox* field, int value) {
    TypeOver(field, QString::number(value));
    // Return ends the entry so that the spin box takes the typed number.
    QTest::keyClick(field, Qt::Key_Return);
  }

  void UseCharacterPage() {
    CharacterPage& page = *main_.PageOf<CharacterPage>();
    const int rowsBefore = page.listChar->topLevelItemCount();
    const QString name = QString::fromUtf8(kTourCharacterName);
    TypeOver(page.edCharName, name);
    Expect(page.labCharName->text() == name, "character name typed");

    const int classBefore = page.cmbCharClas->currentIndex();
    QTest::keyClick(page.cmbCharClas, Qt::Key_Down);
    QTest::keyClick(page.cmbCharClas, Qt::Key_Down);
    Expect(page.cmbCharClas->currentIndex() == classBefore + 2, "character class chosen");

    Enter(page.edCharLevel, kTourCharacterLevel);
    Expect(page.edCharLevel->value() == kTourCharacterLevel, "character level entered");
    // The reset brings the stats to the class and level; then the free points are spent.
    Click(page.btnCharReset);
    // After the reset the label shows the free points, expected to be 5 per level above 1; at
    // level 120 that is 5 × 119 = 595.
    const int free = page.labCharFree->text().toInt();
    Expect(free == 5 * (kTourCharacterLevel - 1), "stats reset for the level");
    // Half, a quarter and an eighth, each by integer division: from 595 free that is 297 INT, 148
    // DEX and 74 STR, leaving 76, which the check below computes the same way.
    Enter(page.edCharINT, page.edCharINT->value() + free / 2);
    Enter(page.edCharDEX, page.edCharDEX->value() + free / 4);
    Enter(page.edCharSTR, page.edCharSTR->value() + free / 8);
    Expect(page.labCharFree->text().toInt() == free - free / 2 - free / 4 - free / 8,
           "free points spent on stats");

    Click(page.btnCharAdd);
    const int rows = page.listChar->topLevelItemCount();
    Expect(rows == rowsBefore + 1, "character added to the roster list");
    if (rows > rowsBefore) {
      const QTreeWidgetItem* row = page.listChar->topLevelItem(rows - 1);
      Expect(row->text(1) == QString::number(kTourCharacterLevel) && row->text(2) == name,
             "roster row shows the level and the name");
      // Deleted by mistake and brought back with Ctrl+Z: the file at close still holds it.
      ClickRow(page.listChar, page.listChar->topLevelItem(rows - 1));
      // The row was clicked first, so the deletion acts on the new character.
      Click(page.btnCharDel);
      Expect(page.listChar->topLevelItemCount() == rowsBefore, "roster row deleted");
      // Ctrl+Z is sent to the list itself; the check expects the same row count and the name back
      // on the last row.
      QTest::keyClick(page.listChar, Qt::Key_Z, Qt::ControlModifier);
      Expect(page.listChar->topLevelItemCount() == rows &&
                 page.listChar->topLevelItem(rows - 1)->text(2) == name,
             "the deleted row brought back with Ctrl+Z");
    }
  }

  void UseEquipmentPage() {
    EquipmentPage& page = *main_.PageOf<EquipmentPage>();
    const EquipmentView& view = page.View();
    // TypButtons is indexed by item kind; the kind's tree must then list the item by its exact
    // name.
    Click(page.TypButtons[kTourItemKind]);
    const auto found = page.tree->findItems(QString::fromLatin1(kTourItem), Qt::MatchExactly);
    Expect(!found.isEmpty(), "item listed in the tree");
    if (found.isEmpty()) return;
    ClickRow(page.tree, found.front());
    Expect(view.ViewedItem() != 0, "item card shown");

    // The second craft bonus at "+2", then every core that suits the grade on top of it.
    page.cmbCraft->setFocus();
    // Needs focus on the combo box so that Down changes its entry.
    QTest::keyClick(page.cmbCraft, Qt::Key_Down);
    // After this button the check expects a craft bonus and upgrade 2.
    Click(page.CraftButtons[3]);
    Expect(view.Upgrade().Craft != 0 && view.Upgrade().Upgrade == 2, "craft bonus applied");
    // All four core buttons are clicked; the check only needs the upgrade to rise above 2.
    for (int core = 1; core <= 4; ++core) Click(page.CoreButtons[core]);
    Expect(view.Upgrade().Upgrade > 2, "item upgraded with a core");

    Click(page.SlotButtons[2]);
    Expect(view.Upgrade().SlotCount == 2, "two slots chosen");
    // The first two options the item offers, one per slot.
    int options = 0;
    // Starts at button 1, skips disabled buttons and stops after two, so an item offering fewer
    // options puts in only those.
    for (int k = 1; k < static_cast<int>(page.FUButtons.size()) && options < 2; ++k) {
      if (!page.FUButtons[k]->isEnabled()) continue;
      Click(page.FUButtons[k]);
      ++options;
    }
    Expect(view.Upgrade().SlotOption[1] != 0, "force option put into a slot");

    // The slot's item and state must equal the equipment page's item and upgrade state.
    Click(page.btnToLoadout);
    const SharedItem& worn = main_.PageOf<LoadoutPage>()->View().Current().Slots[kOrbPart];
    Expect(worn.Item == view.ViewedItem() && worn.State == view.Upgrade(),
           "the upgraded item put into the loadout");
    // The interface runs in Russian here, so the note is matched in Russian.
    Expect(page.labLoadout->text().contains(QStringLiteral("1 из 7")), "the loadout's note");
  }

  // The tour's set as a player would post it, in a line of chat.
  static QString TourSetText() {
    // Every table row whose name matches is put into the set, not only the first one found.
    Loadout set;
    for (const char* name : kTourSet)
      for (std::size_t row = 1; row <= Db().Equipment.HighSlot(); ++row)
        if (Db().Equipment[row].Name == name) {
          SharedItem item{static_cast<std::uint16_t>(row), {}};
          // Items of part 4 get upgrade 3, one slot and option 9; the paste check reads that
          // single slot back from Slots[4].
          if (Db().Equipment[row].Part == 4) {
            item.State.Upgrade = 3;
            item.State.SlotCount = 1;
            item.State.SlotOption[1] = 9;  // Defense
          }
          PutIntoLoadout(set, Db(), item);
        }
    // The code sits inside a longer line, so the paste has to find it among other text.
    return QStringLiteral("Мой комплект: ") + QString::fromStdString(LoadoutCode(set));
  }

  void UseLoadoutPage() {
    LoadoutPage& page = *main_.PageOf<LoadoutPage>();
    const LoadoutView& view = page.View();
    // Read before the paste, so the check can tell that the pasted set replaced the orb.
    const std::uint16_t orb = view.Current().Slots[kOrbPart].Item;
    Expect(page.listSlots->topLevelItem(kOrbPart - 1)->text(1).startsWith(kTourItem),
           "the loadout lists the item");
    // Chosen in the list, the item is shown on the equipment page.
    ClickRow(page.listSlots, page.listSlots->topLevelItem(kOrbPart - 1));
    Click(page.btnShowSlot);
    Expect(main_.pg->currentWidget() == main_.PageOf<EquipmentPage>() &&
               main_.PageOf<EquipmentPage>()->View().ViewedItem() == orb,
           "the loadout's item shown on the equipment page");
    // btnShowSlot switched to the equipment page, so the loadout tab is clicked again before the
    // paste.
    ClickTab(kLoadoutTab);

    // Sets the application's clipboard, which btnPasteCode then reads.
    QGuiApplication::clipboard()->setText(TourSetText());
    Click(page.btnPasteCode);
    Expect(view.Current().Slots[4].State.SlotCount == 1 && view.Current().Slots[kOrbPart].Item != orb,
           "a posted loadout pasted");
    Expect(page.btnApply->isEnabled(), "a plan for the pasted loadout");
    // What the button sets: the plan, at the character's own level when it is past the plan's.
    const StatPlan plan = view.Applied();
    Click(page.btnApply);
    const CharacterType& c = main_.PageOf<CharacterPage>()->View().Current();
    Expect(plan.What == StatPlan::Outcome::Ready && c.Level == plan.Level &&
               c.STR == plan.Stats[1] && c.INT == plan.Stats[2] && c.DEX == plan.Stats[3],
           "the plan applied to the character");
    Expect(page.listTotals->count() > 0, "the items' totals listed");
  }

  void UseQuestPage() {
    QuestPage& page = *main_.PageOf<QuestPage>();
    Expect(page.listQ->topLevelItemCount() > 0, "quests listed");
    // The first quest with more than one point, shown at its second point.
    for (int i = 0; i < page.listQ->topLevelItemCount(); ++i) {
      // Stops at the first quest with more than one point; if none has more, the next-point button
      // is not clicked.
      ClickRow(page.listQ, page.listQ->topLevelItem(i));
      if (page.cmbPoint->count() > 1) break;
    }
    Expect(!page.labQn->text().isEmpty(), "quest shown");
    if (page.cmbPoint->count() > 1) {
      Click(page.btnQnext);
      Expect(page.cmbPoint->currentIndex() == 1, "next point chosen");
    }
    Expect(!page.edQpoint->text().isEmpty(), "point description shown");
    // Counts pixels that are not black; a fully black canvas means no map was drawn.
    Expect(CountOtherThan(page.pbQ->Canvas(), qRgb(0, 0, 0)) > 0, "point map drawn");
  }

  void UseMonsterPage() {
    MonsterPage& page = *main_.PageOf<MonsterPage>();
    // btnMapMob is indexed by map number, the same number CurrentMobMap reports.
    Click(page.btnMapMob[kTourMonsterMap]);
    Expect(page.View().CurrentMobMap() == kTourMonsterMap, "monster map chosen");
    const int count = page.listMob->topLevelItemCount();
    Expect(count >= kTourMonsters, "monsters listed");
    if (count < kTourMonsters) return;
    // A detached copy, so it still shows the map as it was before any monster was selected.
    const QImage bare = page.pbM->Canvas().copy();
    // Spread over the list, the first by a plain click, the others added with Ctrl.
    for (int n = 0; n < kTourMonsters; ++n)
      ClickRow(page.listMob, page.listMob->topLevelItem(n * (count - 1) / (kTourMonsters - 1)),
               n == 0 ? Qt::NoModifier : Qt::ControlModifier);
    Expect(page.listMob->selectedItems().size() == kTourMonsters, "monsters selected");
    // Any pixel that differs counts as drawn.
    Expect(CountChanged(bare, page.pbM->Canvas()) > 0, "spawn points drawn");
    Expect(CountOtherThan(page.pbMob->Canvas(), qRgb(0, 0, 0)) > 0, "monster panel drawn");
  }

  static int CountOtherThan(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) ++count;
    return count;
  }

  static int CountChanged(const QImage& before, const QImage& after) {
    // Images of different sizes return 0, so a resized canvas counts as nothing drawn.
    if (before.size() != after.size()) return 0;
    int count = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (before.pixel(x, y) != after.pixel(x, y)) ++count;
    return count;
  }

  TfrmMain& main_;
  QStringList faults_;
};

}  // namespace

// The tour object lives only for this call; `visited` may be empty, in which case it is not
// called.
QStringList TourEveryPage(TfrmMain& frmMain, const std::function<void(int)>& visited) {
  return Tour(frmMain).Run(visited);
}

}  // namespace velmora
