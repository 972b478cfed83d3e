#include <QBrush>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "EquipmentFixture.h"
#include "TahomaFaces.h"
#include "character/CharacterPage.h"
#include "character/Roster.h"
#include "equipment/EquipmentPage.h"
#include "equipment/ItemCard.h"
#include "equipment/ItemCode.h"
#include "ui/DrawListPainter.h"
#include "ui/Fonts.h"
#include "ui/SkinStyle.h"

namespace velmora::testing {
namespace {

class EquipmentPageTest : public EquipmentPageFixture {
 protected:
  QTreeWidgetItem* Top(const QString& text) {
    const auto found = Page().tree->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
  }
  void ClickNode(QTreeWidgetItem* node) {
    ASSERT_NE(node, nullptr);
    QTreeWidget* tree = Page().tree;
    if (node->parent()) node->parent()->setExpanded(true);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
  }
  QStringList TopTexts() {
    QStringList texts;
    for (int i = 0; i < Page().tree->topLevelItemCount(); ++i)
      texts << Page().tree->topLevelItem(i)->text(0);
    return texts;
  }
  int CountColour(QRect area, QRgb colour) {
    const QImage& canvas = Page().pbE->Canvas();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if ((canvas.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
    return count;
  }

  // Pixels of a colour inside the card's text piece that starts with `start`, as the card of the
  // viewed item lays it out for a character.
  int PieceColour(const CharacterType& who, const std::string& start, QRgb colour) {
    const FontTextMetrics metrics(Page().pbE->canvasFont);
    const ItemCard card =
        LayoutItemCard(db, pictures.ImageIndex.Equipment, Page().View().ViewedItem(),
                       Page().View().Upgrade(), who, metrics);
    for (const DrawOp& op : card.Ops)
      if (const auto* text = std::get_if<DrawText>(&op); text && text->Text.starts_with(start))
        return CountColour(
            QRect(text->X, text->Y, metrics.Width(text->Text), metrics.Height(text->Text)), colour);
    ADD_FAILURE() << start;
    return 0;
  }
  // Every control that acts on the viewed item, and whether each is enabled.
  std::vector<std::pair<QString, bool>> UpgradeControls() {
    EquipmentPage& p = Page();
    std::vector<QAbstractButton*> buttons = {p.btnCore0};
    for (int k = 1; k <= 4; ++k) buttons.push_back(p.CoreButtons[k]);
    for (int k = 1; k <= 3; ++k) buttons.push_back(p.SlotExtButtons[k]);
    for (QPushButton* button : p.SlotButtons) buttons.push_back(button);
    for (int k = 1; k <= 5; ++k) buttons.push_back(p.CraftButtons[k]);
    for (int k = 1; k <= kForceButtonCount; ++k) buttons.push_back(p.FUButtons[k]);
    std::vector<std::pair<QString, bool>> states;
    for (QAbstractButton* button : buttons)
      states.emplace_back(button->objectName(), button->isEnabled());
    return states;
  }
  void ClickExpandSign(QTreeWidgetItem* group) {
    QTreeWidget* tree = Page().tree;
    const QRect row = tree->visualItemRect(group);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(row.left() - tree->indentation() / 2, row.center().y()));
  }
};

TEST_F(EquipmentPageTest, ControlsCarryTheirCaptionsAndNames) {
  Start();
  EquipmentPage& p = Page();
  const char* kinds[] = {"Great Sword", "Daikatana", "Blade",     "Katana",    "Orb",
                         "Crystal",     "Armorset",  "Battleset", "Martialset"};
  for (int kind = 1; kind <= 9; ++kind) {
    EXPECT_EQ(p.TypButtons[kind]->accessibleName(), QString::fromLatin1(kinds[kind - 1]));
    EXPECT_TRUE(p.TypButtons[kind]->Grayed());
  }
  EXPECT_EQ(p.CoreButtons[1]->accessibleName(), QStringLiteral("Upgrade Core(Low)"));
  EXPECT_EQ(p.CoreButtons[4]->toolTip(), QStringLiteral("Upgrade Core(Highest)"));
  EXPECT_EQ(p.SlotExtButtons[3]->accessibleName(), QStringLiteral("Slot Extender(High)"));
  EXPECT_EQ(p.btnCore0->text(), QStringLiteral("+0"));
  EXPECT_EQ(p.SlotButtons[2]->text(), QStringLiteral("2"));
  EXPECT_EQ(p.CraftButtons[1]->text(), QStringLiteral("+0"));
  EXPECT_EQ(p.CraftButtons[4]->text(), QStringLiteral("+3"));
  EXPECT_EQ(p.CraftButtons[5]->text(), QStringLiteral("Удалить"));
  EXPECT_EQ(p.btnHprev->accessibleName(), QStringLiteral("Назад"));
  EXPECT_EQ(p.btnHnext->accessibleName(), QStringLiteral("Вперёд"));
  EXPECT_FALSE(p.btnHprev->isEnabled());
  EXPECT_FALSE(p.btnHnext->isEnabled());
  EXPECT_EQ(p.pbE->accessibleName(), QStringLiteral("Карточка предмета"));
  EXPECT_EQ(p.pbE->size(), QSize(400, 400));
  EXPECT_EQ(p.FUButtons[1]->accessibleName(), QStringLiteral("HP +?"));
  EXPECT_EQ(p.frCore->title(), QStringLiteral("Заточка"));
  EXPECT_EQ(p.frCraft->title(), QStringLiteral("Бонус крафта"));
  EXPECT_EQ(p.frForce->title(), QStringLiteral("Force Upgrade"));
  EXPECT_EQ(p.frHist->title(), QStringLiteral("История"));
  EXPECT_EQ(p.labCat->text(), QStringLiteral("Катализатор:"));
  EXPECT_TRUE(p.edCraft->isReadOnly());
  // Everything fits the page beside the card.
  for (QWidget* w : p.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(p.rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST_F(EquipmentPageTest, KindButtonFillsTheTreeOnceAndTheCraftList) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[7]);
  EXPECT_EQ(TopTexts(), (QStringList{"-", "Reinforced", "Iron", "Shadowsteel", "Bluestin",
                                     "Titanium", "Osmium", "Shineguard", "Mithril"}));
  EXPECT_EQ(Top("Shineguard")->childCount(), 8);
  EXPECT_EQ(p.cmbCraft->count(), 9);
  EXPECT_EQ(p.cmbCraft->currentIndex(), 0);
  for (int kind = 1; kind <= 9; ++kind) EXPECT_EQ(p.TypButtons[kind]->Grayed(), kind != 7);

  Top("Iron")->setExpanded(true);
  Click(p.TypButtons[7]);  // the same kind again changes nothing
  EXPECT_TRUE(Top("Iron")->isExpanded());
  EXPECT_EQ(p.tree->topLevelItemCount(), 9);
}

TEST_F(EquipmentPageTest, ItemUpgradesAndOptionShowOnTheCard) {
  // The sword's own picture beside the text, as the loading sequence would have put it.
  QImage sword(pictures.imgEquipment.CellSize(), QImage::Format_RGB32);
  sword.fill(qRgb(90, 60, 30));
  ASSERT_TRUE(pictures.imgEquipment.Add(sword));
  pictures.ImageIndex.Equipment.Set(1,
                                    static_cast<std::uint8_t>(pictures.imgEquipment.Count() - 1));
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[1]);
  ClickNode(Top("Great Sword"));
  ASSERT_EQ(p.View().ViewedItem(), 1);
  EXPECT_TRUE(p.FUButtons[4]->isEnabled());   // Attack for two-handed weapons
  EXPECT_FALSE(p.FUButtons[3]->isEnabled());  // Attack for other parts
  for (int i = 0; i < 7; ++i) Click(p.CoreButtons[4]);
  Click(p.SlotButtons[2]);
  Click(p.FUButtons[4]);
  EXPECT_EQ(p.View().Upgrade().Upgrade, 7);
  EXPECT_EQ(p.View().Upgrade().SlotOption[1], 4);
  EXPECT_EQ(p.View().History().HistoryPos, 10);

  // The name line in the colour of +6/+7 with slots.
  EXPECT_GT(CountColour(QRect(136, 10, 264, 20), qRgb(0, 100, 255)), 20);
  // The icon of button 4 at x = 227 on the line the layout gives, the empty slot black at 270.
  const ItemCard card = LayoutItemCard(db, pictures.ImageIndex.Equipment, 1, p.View().Upgrade(),
                                       current, FontTextMetrics(p.pbE->canvasFont));
  int iconY = -1;
  for (const DrawOp& op : card.Ops)
    if (const auto* icon = std::get_if<DrawPicture>(&op);
        icon && icon->Source == PictureSource::Force && icon->X == 227)
      iconY = icon->Y;
  ASSERT_GT(iconY, 30);
  const QImage icon = pictures.imgForce.Picture(4);
  const QImage shown = p.pbE->Canvas().copy(227, iconY, 38, 38);
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
            icon.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(CountColour(QRect(270, iconY, 38, 38), qRgb(0, 0, 0)), 38 * 38);
  // Attack's catalysts for a grade-1 item: the grade-1 one-handed weapons.
  ASSERT_EQ(p.listCat->count(), 2);
  EXPECT_EQ(p.listCat->item(0)->text(), QStringLiteral("Blade"));
}

TEST_F(EquipmentPageTest, BackToAnotherKindThenItsButtonFillsTheTree) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[1]);
  ClickNode(Top("Great Sword"));
  Click(p.TypButtons[7]);
  ClickNode(Top("-")->child(0));
  ASSERT_EQ(p.View().ViewedItem(), 61);  // "Armourgloves"
  EXPECT_TRUE(p.btnHprev->isEnabled());

  Click(p.btnHprev);
  EXPECT_EQ(p.View().ViewedItem(), 1);
  EXPECT_EQ(p.View().CurrentKind(), 1);
  EXPECT_TRUE(p.btnHnext->isEnabled());
  EXPECT_FALSE(p.btnHprev->isEnabled());
  EXPECT_EQ(p.tree->topLevelItemCount(), 9);  // restoring does not refill the tree
  EXPECT_EQ(p.progHist->value(), 2);

  // An item of the tree still shown is found under its group.
  ClickNode(Top("Shineguard")->child(0));
  EXPECT_EQ(p.View().ViewedItem(), 89);
  EXPECT_EQ(p.View().CurrentKind(), 7);
  Click(p.btnHprev);
  Click(p.TypButtons[1]);  // the restored kind's button shows its kind
  EXPECT_EQ(TopTexts().front(), QStringLiteral("Great Sword"));
  EXPECT_EQ(p.tree->topLevelItemCount(), 10);
  EXPECT_EQ(p.cmbCraft->count(), 5);
}

TEST_F(EquipmentPageTest, GroupShowsTheSetOverview) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[7]);
  ClickNode(Top("Mithril"));
  EXPECT_EQ(p.View().ViewedItem(), 0);
  EXPECT_GT(CountColour(QRect(0, 205, 400, 30), qRgb(200, 200, 200)), 10);
  EXPECT_EQ(p.View().History().HistoryPos, 0);
}

TEST_F(EquipmentPageTest, SlotCountRecordsTheExtendersAsTheyNowAre) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[3]);
  ClickNode(Top("Blade"));
  Click(p.SlotExtButtons[3]);
  EXPECT_FALSE(p.SlotExtButtons[1]->isEnabled());
  Click(p.SlotButtons[1]);
  EXPECT_TRUE(p.SlotExtButtons[3]->isEnabled());
  Click(p.btnHprev);
  EXPECT_FALSE(p.SlotExtButtons[3]->isEnabled());
  Click(p.btnHnext);
  EXPECT_TRUE(p.SlotExtButtons[3]->isEnabled());
  EXPECT_EQ(p.View().Upgrade().SlotCount, 1);
}

TEST_F(EquipmentPageTest, KeyboardReachesTheTree) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[2]);
  p.tree->setFocus();
  p.tree->setCurrentItem(Top("Iron Daikatana"));
  QTest::keyClick(p.tree, Qt::Key_Return);
  EXPECT_EQ(p.View().ViewedItem(), 12);
}

TEST_F(EquipmentPageTest, CardFollowsTheCurrentCharacterWithoutAClick) {
  // The character page beside it, connected as the main window connects them.
  Roster chars;
  CharacterPage characters(chars, db, pictures.imgCharClas, messages);
  characters.PrepareCharacterPage();  // the default Warrior
  Start([&chars]() -> const CharacterType& { return chars.Current(); });
  EquipmentPage& p = Page();
  QObject::connect(&characters, &Page::CharacterChanged, &p,
                   &EquipmentPage::CurrentCharacterChanged);
  characters.edCharLevel->setValue(20);
  QTest::mouseClick(characters.btnCharReset, Qt::LeftButton);
  characters.edCharSTR->setValue(73);
  ASSERT_EQ(chars.Current().STR, 73);

  Click(p.TypButtons[1]);
  ClickNode(Top("Iron Great Sword"));  // the Warrior needs STR 74
  ASSERT_EQ(p.View().ViewedItem(), 2);
  EXPECT_GT(PieceColour(chars.Current(), "STR: 74", qRgb(255, 0, 0)), 10);
  EXPECT_EQ(PieceColour(chars.Current(), "STR: 74", qRgb(255, 255, 255)), 0);

  characters.edCharSTR->setValue(74);
  ASSERT_EQ(chars.Current().STR, 74);
  EXPECT_EQ(PieceColour(chars.Current(), "STR: 74", qRgb(255, 0, 0)), 0);
  EXPECT_GT(PieceColour(chars.Current(), "STR: 74", qRgb(255, 255, 255)), 10);
  EXPECT_EQ(p.View().History().HistoryPos, 1);  // redrawn, not recorded

  // A set overview does not read the character and stays as it is.
  Click(p.TypButtons[7]);
  ClickNode(Top("Iron"));
  const QImage overview = p.pbE->Canvas().copy();
  characters.edCharSTR->setValue(60);
  EXPECT_EQ(p.pbE->Canvas(), overview);
  EXPECT_EQ(p.View().ViewedItem(), 0);
}

TEST_F(EquipmentPageTest, BackShowsTheRestoredItemAsTheCurrentOne) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[1]);
  ClickNode(Top("Great Sword"));
  Click(p.TypButtons[7]);
  ClickNode(Top("-")->child(0));           // "Armourgloves"
  ClickNode(Top("Shineguard")->child(0));  // "Shineguard Gauntlet (WA)"
  Top("-")->setExpanded(false);
  p.cmbCraft->setCurrentIndex(5);  // "Will", for armour only

  Click(p.btnHprev);
  ASSERT_EQ(p.View().ViewedItem(), 61);
  EXPECT_TRUE(Top("-")->isExpanded());
  EXPECT_EQ(p.tree->currentItem(), Top("-")->child(0));
  EXPECT_EQ(p.View().ViewedItem(), 61);  // opening its group did not show the set

  // Back to the sword while the tree shows armour: no node is highlighted, and the craft
  // list offers the sword's bonuses, each applying the bonus of its name.
  Click(p.btnHprev);
  ASSERT_EQ(p.View().ViewedItem(), 1);
  EXPECT_EQ(p.tree->currentItem(), nullptr);
  ASSERT_EQ(p.cmbCraft->count(), 5);
  EXPECT_EQ(p.cmbCraft->currentIndex(), 0);
  for (int index = 0; index < p.cmbCraft->count(); ++index) {
    p.cmbCraft->setCurrentIndex(index);
    Click(p.CraftButtons[2]);
    EXPECT_EQ(QString::fromStdString(db.CraftUpgrades[p.View().Upgrade().Craft].Name),
              p.cmbCraft->itemText(index));
  }

  // A click in the tree brings back the bonuses of the tree's kind.
  ClickNode(Top("Iron")->child(1));
  EXPECT_EQ(p.cmbCraft->count(), 9);
}

TEST_F(EquipmentPageTest, NoControlActsWhileASetIsShown) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[7]);
  ClickNode(Top("Bluestin")->child(1));  // "Bluestin Armourboots", grade 5
  Click(p.SlotButtons[2]);
  Click(p.FUButtons[1]);  // HP: the helms of grades 4 and 5 are its catalysts
  ASSERT_EQ(p.listCat->count(), 6);

  ClickNode(Top("Mithril"));
  ASSERT_EQ(p.View().ViewedItem(), 0);
  for (const auto& [name, enabled] : UpgradeControls()) EXPECT_FALSE(enabled) << name.toStdString();
  EXPECT_EQ(p.listCat->count(), 0);

  // Back on the boots: what grade 5 takes is enabled again, the Low core and extender not, and
  // the options boots take.
  Click(p.btnHprev);
  ASSERT_EQ(p.View().ViewedItem(), 78);
  const QStringList refused = {"btnCore1", "btnSlotExt1", "btnFU3",  "btnFU4",  "btnFU5",
                               "btnFU6",   "btnFU7",      "btnFU10", "btnFU11", "btnFU12",
                               "btnFU13",  "btnFU14",     "btnFU17", "btnFU18"};
  for (const auto& [name, enabled] : UpgradeControls())
    EXPECT_EQ(enabled, !refused.contains(name)) << name.toStdString();
}

TEST_F(EquipmentPageTest, OpeningAGroupByKeyboardOrCodeKeepsTheCard) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[7]);
  ClickNode(Top("-")->child(0));  // "Armourgloves"
  const QImage card = p.pbE->Canvas().copy();

  p.tree->setFocus();
  p.tree->setCurrentItem(Top("Iron"));
  QTest::keyClick(p.tree, Qt::Key_Right);
  EXPECT_TRUE(Top("Iron")->isExpanded());
  Top("Osmium")->setExpanded(true);
  EXPECT_EQ(p.tree->currentItem(), Top("Osmium"));
  EXPECT_EQ(p.View().ViewedItem(), 61);
  EXPECT_EQ(p.pbE->Canvas(), card);
  EXPECT_TRUE(p.btnCore0->isEnabled());
  EXPECT_TRUE(p.FUButtons[7]->isEnabled());

  // The mouse on a group's expand sign shows its set, as a click on the group does.
  ClickExpandSign(Top("Mithril"));
  EXPECT_TRUE(Top("Mithril")->isExpanded());
  EXPECT_EQ(p.View().ViewedItem(), 0);
  EXPECT_GT(CountColour(QRect(0, 205, 400, 30), qRgb(200, 200, 200)), 10);
}

TEST_F(EquipmentPageTest, CatalystListIsEmptiedBetweenItems) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[1]);
  ClickNode(Top("Great Sword"));
  Click(p.SlotButtons[1]);
  Click(p.FUButtons[4]);  // Attack: the grade-1 one-handed weapons
  ASSERT_EQ(p.listCat->count(), 2);
  ClickNode(Top("Iron Great Sword"));
  EXPECT_EQ(p.listCat->count(), 0);
  Click(p.SlotButtons[1]);
  Click(p.FUButtons[7]);  // Hit Rate of two-handed weapons has no catalyst
  EXPECT_EQ(p.listCat->count(), 0);
}

TEST_F(EquipmentPageTest, CompareWindowFollowsTheShownItemUntilUnpinned) {
  current.Class = 1;  // a warrior of level 120 short of intellect
  current.Level = 120;
  current.STR = 600;
  current.INT = 10;
  current.DEX = 100;
  Start();
  EquipmentPage& p = Page();
  EXPECT_EQ(p.btnCompare->text(), QStringLiteral("Сравнить"));
  EXPECT_EQ(p.btnCompare->accessibleName(), QStringLiteral("Сравнить"));
  EXPECT_FALSE(p.btnCompare->toolTip().isEmpty());
  EXPECT_FALSE(p.btnCompare->isEnabled());  // nothing on the card to pin
  Click(p.TypButtons[1]);
  ClickNode(Top("Great Sword"));
  const QImage pinnedCard = p.pbE->Canvas().copy();

  Click(p.btnCompare);
  EXPECT_TRUE(p.btnCompare->isChecked());
  ASSERT_NE(p.frmCompare, nullptr);
  ItemCompareWidget& window = *p.frmCompare;
  ASSERT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isWindow());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Сравнение предметов"));

  ClickNode(Top("Mithril Great Sword"));
  ASSERT_EQ(p.View().ViewedItem(), 10);
  const auto texts = [&] {
    QStringList lines;
    for (int i = 0; i < window.listDiff->count(); ++i) lines << window.listDiff->item(i)->text();
    return lines;
  };
  // Better values say so in green, worse ones (a higher requirement) in orange.
  EXPECT_EQ(texts(),
            (QStringList{"Level: — → 115", "Attack: 6 → 222 (+216) — лучше",
                         "Magic: 4 → 109 (+105) — лучше", "Hit Rate: 8 → 866 (+858) — лучше",
                         "Warrior STR: 26 → 540 (+514) — хуже", "Warrior INT: 3 → 60 (+57) — хуже",
                         "Warrior DEX: 3 → 60 (+57) — хуже",
                         "Показанный: не выполнено INT: 60 (у персонажа 10)"}));
  EXPECT_EQ(window.listDiff->item(1)->foreground().color(), QColor(0x6E, 0xE0, 0x6E));
  EXPECT_EQ(window.listDiff->item(4)->foreground().color(), QColor(0xFF, 0xA0, 0x50));
  // Both items named in text, the cards too.
  EXPECT_EQ(window.labPinned->text(), QStringLiteral("Закреплённый предмет: Great Sword"));
  EXPECT_EQ(window.labShown->text(), QStringLiteral("Показанный предмет: Mithril Great Sword"));
  EXPECT_EQ(window.pbShown->accessibleName(),
            QStringLiteral("Карточка показанного предмета: Mithril Great Sword"));
  // Both cards as the page's own card painted them.
  EXPECT_EQ(window.pbPinned->Canvas(), pinnedCard);
  EXPECT_EQ(window.pbShown->Canvas(), p.pbE->Canvas());

  // An upgrade of the shown item is followed too: one slot, doubled for grade 10.
  Click(p.SlotButtons[1]);
  ASSERT_GT(window.listDiff->count(), 1);
  EXPECT_EQ(window.listDiff->item(1)->text(), QStringLiteral("Attack: 6 → 246 (+240) — лучше"));
  EXPECT_EQ(window.labShown->text(), QStringLiteral("Показанный предмет: Mithril Great Sword"));

  // Esc closes the window, which drops the pin; the card's item can be pinned again.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(p.btnCompare->isChecked());
  EXPECT_FALSE(p.View().Compare().has_value());
  Click(p.btnCompare);
  EXPECT_TRUE(p.btnCompare->isChecked());
  EXPECT_TRUE(window.isVisible());
  // The same card on both sides: only what the character lacks for each.
  EXPECT_EQ(texts(), (QStringList{"Закреплённый: не выполнено INT: 61 (у персонажа 10)",
                                  "Показанный: не выполнено INT: 61 (у персонажа 10)"}));
  Click(p.btnCompare);
  EXPECT_FALSE(p.btnCompare->isChecked());
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(p.View().Compare().has_value());
}

// Esc on the page closes the comparison window as Esc in it does, wherever the focus is; the
// search field keeps it while it has text to clear.
TEST_F(EquipmentPageTest, EscOnThePageClosesTheComparisonWindow) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[1]);
  ClickNode(Top("Great Sword"));
  const auto pin = [&] {
    Click(p.btnCompare);
    ASSERT_NE(p.frmCompare, nullptr);
    ASSERT_TRUE(p.frmCompare->isVisible());
  };
  for (QWidget* focus :
       std::initializer_list<QWidget*>{p.tree, p.pbE, p.SlotButtons[1], p.listCat, p.edSearch}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    pin();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(p.frmCompare->isVisible());
    EXPECT_FALSE(p.btnCompare->isChecked());
    EXPECT_FALSE(p.View().Compare().has_value());
  }
  pin();
  p.edSearch->setText(QStringLiteral("zzz"));
  QTest::keyClick(p.edSearch, Qt::Key_Escape);
  EXPECT_TRUE(p.edSearch->text().isEmpty());
  EXPECT_TRUE(p.frmCompare->isVisible());
  QTest::keyClick(p.edSearch, Qt::Key_Escape);
  EXPECT_FALSE(p.frmCompare->isVisible());
  EXPECT_FALSE(p.View().Compare().has_value());
  // With the window closed, Esc does nothing to the page.
  QTest::keyClick(p.tree, Qt::Key_Escape);
  EXPECT_EQ(p.View().ViewedItem(), 1);
}

// "Показать" of the loadout: the item is chosen in its kind's tree as a click on it would
// choose it, and the card shows it with its upgrades.
TEST_F(EquipmentPageTest, AnUpgradedItemIsChosenInItsKindsTree) {
  Start();
  EquipmentPage& p = Page();
  Click(p.TypButtons[7]);  // the armour sets
  ClickNode(Top("Iron"));  // the set's overview on the card
  UpgradeState state;
  state.Upgrade = 2;
  state.SlotCount = 1;
  ASSERT_TRUE(p.ShowUpgradedItem(1, state));  // "Great Sword"
  EXPECT_FALSE(p.TypButtons[1]->Grayed());
  EXPECT_TRUE(p.TypButtons[7]->Grayed());
  EXPECT_NE(Top("Iron Great Sword"), nullptr);
  EXPECT_EQ(Top("Iron"), nullptr);
  QTreeWidgetItem* node = p.tree->currentItem();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->text(0), QStringLiteral("Great Sword"));
  EXPECT_EQ(p.tree->selectedItems(), QList<QTreeWidgetItem*>{node});
  EXPECT_EQ(p.View().Upgrade(), state);
  const QImage shown = p.pbE->Canvas().copy();
  // The same card as a click on the node and the same upgrades give.
  ClickNode(node);
  ASSERT_EQ(p.View().Upgrade(), UpgradeState{});
  Click(p.SlotButtons[1]);
  Click(p.CoreButtons[1]);
  Click(p.CoreButtons[1]);
  ASSERT_EQ(p.View().Upgrade(), state);
  EXPECT_EQ(p.pbE->Canvas(), shown);
}

// The tips of the tree's items say their level and whether the current character can wear them,
// in the card's colours, and follow the character; the groups have none.
TEST_F(EquipmentPageTest, TreeItemTipsJudgeTheCurrentCharacter) {
  current.Level = 100;  // a Warrior short of dexterity for the Shineguard set
  current.STR = 600;
  current.INT = 60;
  current.DEX = 60;
  Start();
  EquipmentPage& p = Page();
  const auto tip = [](const QString& name, const char* colour, const QString& words) {
    return "<qt>" + name + "<br><span style=\"color:" + colour + "\">" + words + "</span></qt>";
  };
  Click(p.TypButtons[1]);
  EXPECT_EQ(Top("Great Sword")->toolTip(0),
            tip("Great Sword", "#ffffff", QStringLiteral("без уровня, можно надеть")));
  EXPECT_EQ(
      Top("Mithril Great Sword")->toolTip(0),
      tip("Mithril Great Sword", "#ff0000", QStringLiteral("ур. 115, не хватает: уровень 15")));

  Click(p.TypButtons[7]);
  QTreeWidgetItem* group = Top("Shineguard");
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->toolTip(0).isEmpty());
  QTreeWidgetItem* own = group->child(0);    // "Gauntlet (WA)"
  QTreeWidgetItem* other = group->child(4);  // "Gauntlet (FS)"
  EXPECT_EQ(own->toolTip(0), tip("Shineguard Gauntlet (WA)", "#ff0000",
                                 QStringLiteral("ур. 99, не хватает: DEX 32")));
  EXPECT_EQ(other->toolTip(0),
            tip("Shineguard Gauntlet (FS)", "#808080", QStringLiteral("ур. 99, не для Warrior")));
  // The tree is not filled again: an opened group stays open.
  group->setExpanded(true);
  current.DEX = 92;
  p.CurrentCharacterChanged();
  EXPECT_TRUE(group->isExpanded());
  EXPECT_EQ(own->toolTip(0),
            tip("Shineguard Gauntlet (WA)", "#ffffff", QStringLiteral("ур. 99, можно надеть")));
  EXPECT_EQ(own->data(0, Qt::AccessibleDescriptionRole).toString(),
            QStringLiteral("Shineguard Gauntlet (WA) — ур. 99, можно надеть"));
  EXPECT_EQ(own->text(0), QStringLiteral("Gauntlet (WA)"));
}

// ViewedItemChanged says what the card shows, once for each change and on every path to it.
TEST_F(EquipmentPageTest, ViewedItemChangedOncePerChange) {
  Start();
  EquipmentPage& p = Page();
  QSignalSpy spy(&p, &EquipmentPage::ViewedItemChanged);
  const auto reported = [&spy] {
    QList<SharedItem> items;
    for (const QList<QVariant>& call : spy) items << call.front().value<SharedItem>();
    spy.clear();
    return items;
  };
  const auto shown = [&p] { return SharedItem{p.View().ViewedItem(), p.View().Upgrade()}; };
  using Items = QList<SharedItem>;

  Click(p.TypButtons[1]);
  EXPECT_EQ(reported(), Items());
  ClickNode(Top("Great Sword"));
  EXPECT_EQ(reported(), Items({SharedItem{1, {}}}));
  ClickNode(Top("Great Sword"));  // the same item as it was: nothing changed
  EXPECT_EQ(reported(), Items());

  Click(p.CoreButtons[4]);
  ASSERT_EQ(p.View().Upgrade().Upgrade, 1);
  EXPECT_EQ(reported(), Items({shown()}));
  Click(p.SlotButtons[1]);
  EXPECT_EQ(reported(), Items({shown()}));
  const SharedItem upgraded = shown();
  Click(p.btnHprev);
  ASSERT_EQ(p.View().Upgrade().SlotCount, 0);
  EXPECT_EQ(reported(), Items({shown()}));
  Click(p.btnHnext);
  EXPECT_EQ(reported(), Items({upgraded}));

  // Pinning, the character and a kind button leave the card's item as it is.
  Click(p.btnCompare);
  Click(p.btnCompare);
  current.STR = 500;
  p.CurrentCharacterChanged();
  Click(p.TypButtons[7]);
  EXPECT_EQ(reported(), Items());

  // A set's overview shows no item.
  ClickNode(Top("Iron"));
  EXPECT_EQ(reported(), Items({SharedItem{}}));
  ClickNode(Top("Mithril"));
  EXPECT_EQ(reported(), Items());
  ClickNode(Top("-")->child(0));  // "Armourgloves"
  EXPECT_EQ(reported(), Items({SharedItem{61, {}}}));

  // A chosen search result, a pasted code, an item shown from elsewhere.
  p.edSearch->setFocus();
  p.edSearch->setText(QStringLiteral("Bluestin Orb"));
  QTest::keyClick(p.edSearch->ResultList(), Qt::Key_Return);
  EXPECT_EQ(reported(), Items({SharedItem{45, {}}}));
  SharedItem pasted{10, {}};
  pasted.State.Upgrade = 3;
  QGuiApplication::clipboard()->setText(QString::fromStdString(ItemCode(pasted)));
  p.btnPasteCodeClick();
  EXPECT_EQ(reported(), Items({pasted}));
  ASSERT_TRUE(p.ShowUpgradedItem(pasted.Item, pasted.State));  // the same again
  EXPECT_EQ(reported(), Items());
  ASSERT_TRUE(p.ShowUpgradedItem(1, {}));
  EXPECT_EQ(reported(), Items({SharedItem{1, {}}}));
}

// The swap line shows in the label beside "В комплект": the needs cut to the label, the
// totals in the comparison window's colours in the tips, the whole in words for screen readers.
TEST_F(EquipmentPageTest, TheSwapLineShowsBesideTheButtonUntilCleared) {
  Start();
  EquipmentPage& p = Page();
  QLabel* label = p.labLoadout;
  const QString hint = p.btnToLoadout->toolTip();
  p.ShowLoadoutNote(QStringLiteral("В комплекте 1 из 7 частей"));
  EXPECT_EQ(label->text(), QStringLiteral("В комплекте 1 из 7 частей"));

  // The colours the comparison window gives a better and a worse line.
  Click(p.TypButtons[1]);
  ClickNode(Top("Great Sword"));
  Click(p.btnCompare);
  ClickNode(Top("Mithril Great Sword"));
  ASSERT_NE(p.frmCompare, nullptr);
  ASSERT_GT(p.frmCompare->listDiff->count(), 4);
  ASSERT_TRUE(p.frmCompare->listDiff->item(1)->text().endsWith(QStringLiteral("лучше")));
  ASSERT_TRUE(p.frmCompare->listDiff->item(4)->text().endsWith(QStringLiteral("хуже")));
  const QString better = p.frmCompare->listDiff->item(1)->foreground().color().name();
  const QString worse = p.frmCompare->listDiff->item(4)->foreground().color().name();
  Click(p.btnCompare);

  const QString needs = QStringLiteral("STR 312 → 340, с уровня 68 → 74");
  ASSERT_LT(QFontMetrics(label->font()).horizontalAdvance(needs), label->contentsRect().width());
  p.ShowSwapLine(needs, {{true, QStringLiteral("Attack: 93+16 → Attack: 120")},
                         {false, QStringLiteral("Defense: 40 → нет")},
                         {true, QStringLiteral("нет → +5 Magic")}});
  EXPECT_EQ(label->text(), needs);
  const QString lines = needs + "<br><span style=\"color:" + better +
                        "\">Attack: 93+16 → Attack: 120</span><br><span style=\"color:" + worse +
                        "\">Defense: 40 → нет</span><br><span style=\"color:" + better +
                        "\">нет → +5 Magic</span>";
  EXPECT_EQ(label->toolTip(), "<qt>" + lines + "</qt>");
  EXPECT_EQ(p.btnToLoadout->toolTip(),
            "<qt>" + hint.toHtmlEscaped() + "<br><br>" + lines + "</qt>");
  const QString words = needs + QStringLiteral(
                                    "; лучше: Attack: 93+16 → Attack: 120, нет → +5 Magic; "
                                    "хуже: Defense: 40 → нет");
  EXPECT_EQ(label->accessibleDescription(), words);
  EXPECT_EQ(p.btnToLoadout->accessibleDescription(), words);
  // A note meanwhile waits behind the line.
  p.ShowLoadoutNote(QStringLiteral("В комплекте 2 из 7 частей"));
  EXPECT_EQ(label->text(), needs);

  // A line too long for the label is cut, and cut again in another font; the tip holds it whole.
  const QString longNeeds =
      QStringLiteral("STR 312 → 340, INT 35 → 60, DEX 35 → 60, с уровня 68 → 115");
  p.ShowSwapLine(longNeeds, {});
  const QString cut = label->text();
  EXPECT_TRUE(cut.endsWith(QStringLiteral("…"))) << cut.toStdString();
  EXPECT_TRUE(longNeeds.startsWith(cut.chopped(1))) << cut.toStdString();
  EXPECT_EQ(label->toolTip(), "<qt>" + longNeeds + "</qt>");
  EXPECT_EQ(label->accessibleDescription(), longNeeds);
  QFont larger = label->font();
  larger.setPointSize(larger.pointSize() * 2);
  p.setFont(larger);
  EXPECT_LT(label->text().size(), cut.size());
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("…")));

  // An empty line clears it: the note shows, with its tips and the button's own.
  p.ShowSwapLine(QString(), {{true, QStringLiteral("Attack: 1 → 2")}});
  EXPECT_EQ(label->text(), QStringLiteral("В комплекте 2 из 7 частей"));
  EXPECT_EQ(label->toolTip(), QStringLiteral("В комплекте 2 из 7 частей"));
  EXPECT_TRUE(label->accessibleDescription().isEmpty());
  EXPECT_EQ(p.btnToLoadout->toolTip(), hint);
  EXPECT_TRUE(p.btnToLoadout->accessibleDescription().isEmpty());

  // A put makes the line stale: the put's note shows.
  QObject::connect(&p, &EquipmentPage::PutIntoLoadout, &p, [&p] {
    p.ShowLoadoutNote(QStringLiteral("В комплекте: Двуручное оружие (1 из 7)"));
  });
  p.ShowSwapLine(needs, {{false, QStringLiteral("Defense: 40 → нет")}});
  Click(p.btnToLoadout);
  EXPECT_EQ(label->text(), QStringLiteral("В комплекте: Двуручное оружие (1 из 7)"));
  EXPECT_EQ(p.btnToLoadout->toolTip(), hint);
}

// "Надену сейчас" shows whole in its place in the interface's Tahoma 8, beside the field.
TEST_F(EquipmentPageTest, TheWearableBoxCaptionFitsInTahoma) {
  ASSERT_NO_FATAL_FAILURE(UseTahomaMetrics());
  Start();
  EquipmentPage& p = Page();
  SkinStyle style;
  p.setFont(QFont("Tahoma", 8));
  for (QWidget* widget : p.findChildren<QWidget*>()) widget->setStyle(&style);
  QCoreApplication::processEvents();
  EXPECT_LE(p.chkWearable->sizeHint().width(), p.chkWearable->width())
      << "the box with its caption needs " << p.chkWearable->sizeHint().width() << " px";
  EXPECT_LE(p.chkWearable->sizeHint().height(), p.chkWearable->height());
  EXPECT_LT(p.edSearch->geometry().right(), p.chkWearable->x());
  EXPECT_EQ(p.chkWearable->geometry().right(), p.pbE->geometry().right());
  for (QWidget* widget : p.findChildren<QWidget*>()) widget->setStyle(nullptr);
}

}  // namespace
}  // namespace velmora::testing
