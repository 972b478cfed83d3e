/*
 * Checks the item-code sharing of the equipment page. Copying the viewed item puts its code on the
 * clipboard, and Ctrl+C on the card puts the card's lines after that code. Pasting the code back
 * shows the same item, upgrades, card picture and catalyst list, and adds one history entry. A
 * damaged code, an unknown item number or text that is not a code instead gives exactly one
 * message box and leaves the view, history and card as they were. Each test builds its state by
 * clicks made in order on the shown, active page.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "equipment/EquipmentPage.h"
#include "equipment/ItemCard.h"
#include "equipment/ItemCode.h"

namespace velmora::testing {
namespace {

// The equipment page as the loading sequence leaves it, active so that its shortcuts reach it.
class EquipmentShareTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // The lambda returns a reference to the fixture's current member, so the page sees whatever
    // current holds at the moment it calls it.
    page_ = std::make_unique<EquipmentPage>(
        db, [this]() -> const CharacterType& { return current; }, pictures, messages);
    page_->resize(1001, 558);
    page_->PrepareForceButtons();
    page_->DrawItemCard(0);
    page_->show();
    page_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
  }
  EquipmentPage& Page() { return *page_; }
  static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }
  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Clicks a tree row by its exact text at any depth, using the first match if several rows share
  // it. The parent is expanded first because a row under a collapsed parent has no visible rect.
  // The click lands at the centre of the row's rect, in viewport coordinates.
  void ClickItem(const QString& name) {
    QTreeWidget* tree = Page().tree;
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << name.toStdString();
    QTreeWidgetItem* node = found.front();
    if (node->parent()) node->parent()->setExpanded(true);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
  }

  CharacterType current = DefaultCharacter();

 private:
  std::unique_ptr<EquipmentPage> page_;
};

TEST_F(EquipmentShareTest, CopiedCodeShowsTheItemWithItsUpgradesAgain) {
  EquipmentPage& p = Page();
  EXPECT_EQ(p.btnCopyCode->geometry(), QRect(703, 506, 144, 24));
  EXPECT_EQ(p.btnPasteCode->geometry(), QRect(853, 506, 144, 24));
  EXPECT_EQ(p.btnCopyCode->accessibleName(), QStringLiteral("Копировать код"));
  EXPECT_FALSE(p.btnCopyCode->isEnabled());  // no item viewed

  // "Great Sword" +2 with two slots, one holding the first option it takes.
  Click(p.TypButtons[1]);
  ClickItem("Great Sword");
  Click(p.CoreButtons[4]);
  Click(p.CoreButtons[4]);
  Click(p.SlotButtons[2]);
  // Looks for the first enabled force button from index 1 upward. If none is enabled, the loop
  // ends at kForceButtonCount + 1 and the assertion below stops the test.
  int option = 1;
  while (option <= kForceButtonCount && !p.FUButtons[option]->isEnabled()) ++option;
  ASSERT_LE(option, kForceButtonCount);
  Click(p.FUButtons[option]);
  const UpgradeState upgraded = p.View().Upgrade();
  ASSERT_EQ(upgraded.Upgrade, 2);
  ASSERT_NE(upgraded.SlotOption[1], 0);
  // A deep copy of the card as drawn now, compared pixel for pixel after the paste.
  const QImage card = p.pbE->Canvas().copy();
  const QStringList catalysts = [&] {
    QStringList names;
    for (int i = 0; i < p.listCat->count(); ++i) names << p.listCat->item(i)->text();
    return names;
  }();

  ASSERT_TRUE(p.btnCopyCode->isEnabled());
  Click(p.btnCopyCode);
  const QString code = Clipboard().text();
  // The code must match the one ItemCode builds from item number 1 and the upgrade state read
  // above. The paste below checks that the page returns to item 1.
  EXPECT_EQ(code.toStdString(), ItemCode({1, upgraded}));
  EXPECT_EQ(p.btnCopyCode->accessibleDescription(),
            QStringLiteral("Код предмета скопирован в буфер обмена"));

  // Ctrl+C on the card: the code, then the card's lines.
  p.pbE->setFocus();
  QTest::keyClick(p.pbE, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = Clipboard().text().split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], code);
  EXPECT_EQ(lines[1], QStringLiteral("Great Sword +2"));
  EXPECT_TRUE(lines.contains(QStringLiteral("Warrior")));

  // Another item, then the code pasted with Ctrl+V on the tree.
  ClickItem("Titanium Great Sword");
  ASSERT_NE(p.View().ViewedItem(), 1);
  const int entries = p.View().History().Progress();
  // The spaces and newline around the code check that pasting ignores whitespace around it.
  Clipboard().setText("  " + code + "\n");
  p.tree->setFocus();
  QTest::keyClick(p.tree, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(messages.boxes.empty());
  EXPECT_EQ(p.View().ViewedItem(), 1);
  EXPECT_EQ(p.View().Upgrade(), upgraded);
  // The paste counts as one navigation step, which is why Back further down leaves item 1.
  EXPECT_EQ(p.View().History().Progress(), entries + 1);
  EXPECT_EQ(p.pbE->Canvas(), card);
  QStringList shownCatalysts;
  for (int i = 0; i < p.listCat->count(); ++i) shownCatalysts << p.listCat->item(i)->text();
  EXPECT_EQ(shownCatalysts, catalysts);
  // The slot count was chosen by hand: an extender is still offered.
  EXPECT_TRUE(p.SlotExtButtons[3]->isEnabled());
  EXPECT_EQ(p.tree->currentItem()->text(0), QStringLiteral("Great Sword"));

  // Back returns to the other item: the paste made its own entry.
  Click(p.btnHprev);
  EXPECT_NE(p.View().ViewedItem(), 1);
}

TEST_F(EquipmentShareTest, BadCodeGivesOneBoxAndChangesNothing) {
  EquipmentPage& p = Page();
  Click(p.TypButtons[1]);
  ClickItem("Great Sword");
  Click(p.CoreButtons[4]);
  const EquipmentView before = p.View();
  const QImage card = p.pbE->Canvas().copy();

  QString damaged = QString::fromStdString(ItemCode({1, {}}));
  // Swaps one character between 'A' and 'B', so the text always differs from the valid code,
  // whatever character stood there.
  damaged[12] = damaged[12] == 'A' ? 'B' : 'A';
  const QString missing = QString::fromStdString(ItemCode({999, {}}));
  const std::pair<QString, QString> cases[] = {{damaged, "повреждён"},
                                               {missing, "предмет № 999 не существует"},
                                               {"Great Sword +7", "Это не код предмета"}};
  for (const auto& [bad, says] : cases) {
    SCOPED_TRACE(bad.toStdString());
    // Cleared for each case, so the single expected box belongs to this paste alone.
    messages.boxes.clear();
    Clipboard().setText(bad);
    Click(p.btnPasteCode);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(messages.boxes[0].text.contains(says)) << messages.boxes[0].text.toStdString();
    EXPECT_EQ(p.View().ViewedItem(), before.ViewedItem());
    EXPECT_EQ(p.View().Upgrade(), before.Upgrade());
    EXPECT_EQ(p.View().History().Progress(), before.History().Progress());
    EXPECT_EQ(p.pbE->Canvas(), card);
  }
}

}  // namespace
}  // namespace velmora::testing
