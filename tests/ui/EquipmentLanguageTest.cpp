/*
 * Checks that the equipment page and its comparison window switch between Russian and English as
 * they stand, and that the core's sentences follow the interface's language. The fixture reads
 * every language-dependent text of the page and window, including the open search list and the
 * differences list, into one list. The first test builds a comparison and a search, takes that
 * list in Russian, and switches to English inside a scope. When the scope ends, the list must
 * match the Russian one exactly. The last test measures the English captions against the sizes
 * laid out for the Russian ones.
 */
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontInfo>
#include <QTest>
#include <memory>

#include "EquipmentFixture.h"
#include "TahomaFaces.h"
#include "equipment/EquipmentPage.h"
#include "equipment/ItemCompare.h"
#include "equipment/Wearable.h"
#include "tests/support/InLanguage.h"
#include "ui/Fonts.h"
#include "ui/SkinStyle.h"
#include "ui/Words.h"

namespace velmora::testing {
namespace {

// The equipment page in the room a tab gives it, in the interface's font.
class EquipmentLanguageTest : public EquipmentPageFixture {
 protected:
  QTreeWidgetItem* Node(const QString& text) {
    // Searches the whole tree, not just the top level; with several matches the first is taken,
    // and nullptr tells callers the text is absent.
    const auto found = Page().tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
  }
  void ClickNode(const QString& text) {
    QTreeWidgetItem* node = Node(text);
    // This assertion ends only this helper, not the test; the caller's later asserts or null
    // dereferences show the failure.
    ASSERT_NE(node, nullptr) << text.toStdString();
    QTreeWidget* tree = Page().tree;
    // Scrolling first puts the item's rect inside the viewport, so the click at its centre lands
    // on the item.
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
  }
  QStringList SearchLines() {
    QAbstractItemView* list = Page().edSearch->ResultList();
    QStringList lines;
    // A closed or hidden result list counts as no lines, so the size check below also proves the
    // list opened.
    if (!list || !list->isVisible()) return lines;
    for (int row = 0; row < list->model()->rowCount(); ++row)
      lines << list->model()->index(row, 0).data().toString();
    return lines;
  }
  QStringList DiffLines() {
    QStringList lines;
    const QListWidget* list = Page().frmCompare->listDiff;
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
  }

  // Every text of the page and its comparison window that the language changes.
  QStringList Texts() {
    EquipmentPage& p = Page();
    const ItemCompareWidget& window = *p.frmCompare;
    QTreeWidgetItem* mithril = Node("Mithril Great Sword");
    QStringList texts = {
        p.btnCompare->text(),
        p.btnCompare->accessibleName(),
        p.btnCompare->toolTip(),
        p.chkWearable->text(),
        p.chkWearable->accessibleName(),
        p.chkWearable->toolTip(),
        p.frHist->title(),
        p.frCore->title(),
        p.frCraft->title(),
        p.CraftButtons[5]->text(),
        p.labCat->text(),
        p.listCat->accessibleName(),
        p.cmbCraft->accessibleName(),
        p.edCraft->accessibleName(),
        p.btnCopyCode->text(),
        p.btnCopyCode->toolTip(),
        p.btnPasteCode->text(),
        p.btnPasteCode->toolTip(),
        p.btnToLoadout->text(),
        p.btnToLoadout->toolTip(),
        p.labLoadout->accessibleName(),
        p.btnHprev->accessibleName(),
        p.btnHprev->toolTip(),
        p.btnHnext->accessibleName(),
        p.progHist->accessibleName(),
        p.tree->accessibleName(),
        p.pbE->accessibleName(),
        p.edSearch->accessibleName(),
        p.edSearch->placeholderText(),
        p.edSearch->toolTip(),
        mithril ? mithril->toolTip(0) : QString(),
        mithril ? mithril->data(0, Qt::AccessibleDescriptionRole).toString() : QString(),
        window.windowTitle(),
        window.labPinned->text(),
        window.labShown->text(),
        window.pbPinned->accessibleName(),
        window.labDiff->text(),
        window.listDiff->accessibleName(),
    };
    // The order is fixed texts, then search lines, then differences, so comparing two snapshots
    // checks counts and order as well as wording.
    return texts + SearchLines() + DiffLines();
  }
};

// A Warrior of level 100 short of intellect looks at the Mithril Great Sword against the pinned
// Great Sword, with the Osmium swords in the search's list; then the interface speaks English,
// and Russian again.
TEST_F(EquipmentLanguageTest, ThePageAndItsComparisonSwitchLanguageAsTheyStand) {
  // Level 100 is 15 short of the Mithril Great Sword's 115 and INT 10 is 50 short of its 60, while
  // STR 600 covers its 540; these give the "missing" and "needs" lines checked below.
  current.Level = 100;
  current.STR = 600;
  current.INT = 10;
  current.DEX = 100;
  Start();
  EquipmentPage& p = Page();
  // Opens the type whose nodes the clicks below look for; its accessible name is checked later as
  // "Great Sword".
  Click(p.TypButtons[1]);
  ClickNode("Great Sword");
  // Compare pins the Great Sword, so the next click shows the Mithril Great Sword against it in
  // the comparison window.
  Click(p.btnCompare);
  ClickNode("Mithril Great Sword");
  ASSERT_NE(p.frmCompare, nullptr);
  ItemCompareWidget& window = *p.frmCompare;
  ASSERT_TRUE(window.isVisible());
  // A chosen row lets the test check that relabelling the lines keeps the selection, in English
  // and after returning to Russian.
  window.listDiff->setCurrentRow(2);
  // The search field gets focus before its text is set, and the assertion requires its list to
  // show two lines.
  p.edSearch->setFocus();
  p.edSearch->setText(QStringLiteral("osmium great"));
  ASSERT_EQ(SearchLines().size(), 2);
  // The Russian snapshot is taken only after all the state is in place, so the final comparison
  // covers the tree tips, search lines and differences too.
  const QStringList russian = Texts();
  ASSERT_EQ(p.btnCompare->text(), QStringLiteral("Сравнить"));

  {
    // The switch lasts for this scope; leaving it must bring back every Russian text.
    InLanguage english(Language::English);
    EXPECT_EQ(p.btnCompare->text(), QStringLiteral("Compare"));
    EXPECT_EQ(p.chkWearable->text(), QStringLiteral("Wearable now"));
    EXPECT_EQ(p.chkWearable->accessibleName(), QStringLiteral("Wearable now"));
    EXPECT_EQ(p.frCore->title(), QStringLiteral("Upgrade"));
    EXPECT_EQ(p.frCraft->title(), QStringLiteral("Craft bonus"));
    EXPECT_EQ(p.CraftButtons[5]->text(), QStringLiteral("Delete"));
    EXPECT_EQ(p.btnCopyCode->text(), QStringLiteral("Copy code"));
    EXPECT_EQ(p.btnPasteCode->text(), QStringLiteral("Paste code"));
    EXPECT_EQ(p.btnToLoadout->text(), QStringLiteral("Put in set"));
    EXPECT_EQ(p.btnHprev->accessibleName(), QStringLiteral("Back"));
    EXPECT_EQ(p.btnHnext->accessibleName(), QStringLiteral("Forward"));
    EXPECT_EQ(p.btnHprev->toolTip(), QStringLiteral("Back (Alt+Left)"));
    EXPECT_EQ(p.btnToLoadout->toolTip(),
              QStringLiteral("Put the item with its upgrades into the set on the “Loadout” page, "
                             "in place of what was in that slot (Ctrl+K)"));
    EXPECT_EQ(p.tree->accessibleName(), QStringLiteral("Item tree"));
    EXPECT_EQ(p.pbE->accessibleName(), QStringLiteral("Item card"));
    EXPECT_EQ(p.edSearch->placeholderText(), QStringLiteral("Find an item (Ctrl+F)"));
    // What the view renders: the tree's tips, the search's lines, the comparison's lines.
    EXPECT_EQ(Node("Mithril Great Sword")->data(0, Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("Mithril Great Sword — Lv. 115, missing: level 15, INT 50"));
    EXPECT_EQ(Node("Great Sword")->data(0, Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("Great Sword — any level, can wear"));
    EXPECT_EQ(
        SearchLines(),
        QStringList({"Osmium Great Sword — Great Sword — grade 8 — any level, missing: INT 39",
                     "Redosmium Great Sword — Great Sword — grade 9 — Lv. 99, missing: "
                     "INT 39"}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Item comparison"));
    EXPECT_EQ(window.labPinned->text(), QStringLiteral("Pinned item: Great Sword"));
    EXPECT_EQ(window.pbShown->accessibleName(),
              QStringLiteral("Shown item card: Mithril Great Sword"));
    EXPECT_EQ(DiffLines(),
              (QStringList{"Level: — → 115", "Attack: 6 → 222 (+216) — better",
                           "Magic: 4 → 109 (+105) — better", "Hit Rate: 8 → 866 (+858) — better",
                           "Warrior STR: 26 → 540 (+514) — worse",
                           "Warrior INT: 3 → 60 (+57) — worse", "Warrior DEX: 3 → 60 (+57) — worse",
                           "Shown: needs Level 115 or above (character has 100)",
                           "Shown: needs INT: 60 (character has 10)"}));
    // The lines are relabelled where they stand: the chosen one stays chosen.
    EXPECT_EQ(window.listDiff->currentRow(), 2);
    // The names of the game and the card stay as the tables give them.
    EXPECT_EQ(p.TypButtons[1]->accessibleName(), QStringLiteral("Great Sword"));
    EXPECT_EQ(p.frForce->title(), QStringLiteral("Force Upgrade"));
    EXPECT_EQ(p.cmbCraft->itemText(0), QString::fromStdString(db.CraftUpgrades[1].Name));
  }

  // Equality with the snapshot means no text kept its English wording or lost its place after
  // switching back.
  EXPECT_EQ(Texts(), russian);
  EXPECT_EQ(window.listDiff->currentRow(), 2);
}

// The sentences the core means are worded in the interface's language; the names of the tables
// and the card's lines stay as they are.
TEST_F(EquipmentLanguageTest, CoreSentencesAreWordedInTheInterfacesLanguage) {
  CharacterType stranger = DefaultCharacter();
  stranger.Class = 9;  // a class the tables lack
  CharacterType wizard = DefaultCharacter();
  wizard.Class = 3;
  // Item 1 is checked against the character's class name, so the class-specific and the generic
  // wording can both be tested.
  const auto wearText = [&](const CharacterType& who) {
    return WearText(WhoCanWear(db, 1, who), WearerClassName(db, who));
  };
  const auto crafted = [](std::uint8_t line, std::uint8_t level) {
    UpgradeState state;
    state.Craft = 5;
    state.CraftLine = line;
    state.CraftLevel = level;
    return CardItem{21, state};
  };
  // The first and the last line of a comparison for the Wizard: the cards' first difference, and
  // what the Wizard lacks for the shown item.
  const auto first = [&](const CardItem& pinned, const CardItem& shown) {
    const std::vector<CardDifference> lines = CompareCards(db, pinned, shown, wizard);
    // An empty comparison yields a default Phrase, so a missing line fails on the text instead of
    // crashing on front().
    return lines.empty() ? Phrase() : lines.front().Text;
  };
  const auto last = [&](const CardItem& pinned, const CardItem& shown) {
    const std::vector<CardDifference> lines = CompareCards(db, pinned, shown, wizard);
    return lines.empty() ? Phrase() : lines.back().Text;
  };
  const struct {
    Phrase phrase;
    const char* russian;
    const char* english;
  } cases[] = {
      {wearText(stranger), "без уровня, не для этого класса", "any level, not for this class"},
      {wearText(wizard), "без уровня, не для Wizard", "any level, not for Wizard"},
      {first(crafted(2, 2), crafted(2, 3)),
       "Бонус крафта: 1slot Item Drop 1.4 times → 1slot Item Drop 1.6 times (+0.2)",
       "Craft bonus: 1slot Item Drop 1.4 times → 1slot Item Drop 1.6 times (+0.2)"},
      {last({1, {}}, {2, {}}), "Показанный: не выполнено Warrior (у персонажа Wizard)",
       "Shown: needs Warrior (character has Wizard)"},
  };
  // With no switch in force, Said words the phrase in Russian; the same Phrase objects are then
  // worded again in English.
  for (const auto& c : cases) EXPECT_EQ(Said(c.phrase).toStdString(), c.russian);
  InLanguage english(Language::English);
  for (const auto& c : cases) EXPECT_EQ(Said(c.phrase).toStdString(), c.english);
}

// The English captions show whole in their controls, in the interface's Tahoma 8 and the
// program's style, the controls where they were laid out for the Russian ones.
TEST_F(EquipmentLanguageTest, TheEnglishCaptionsFitTheirControls) {
  // Stops the test if the Tahoma metrics cannot be set up, since the widths below mean nothing
  // without them.
  ASSERT_NO_FATAL_FAILURE(UseTahomaMetrics());
  Start();
  EquipmentPage& p = Page();
  SkinStyle style;
  // Each child gets the style itself because setting a style on the page does not reach its
  // existing children.
  for (QWidget* widget : p.findChildren<QWidget*>()) widget->setStyle(&style);
  InLanguage english(Language::English);
  // Lets the events queued by the language switch run before sizes are read.
  QCoreApplication::processEvents();
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{p.chkWearable, p.btnCompare, p.btnCopyCode,
                                               p.btnPasteCode, p.btnToLoadout, p.CraftButtons[5]}) {
    // A size hint wider than the control means the caption would be cut.
    EXPECT_LE(button->sizeHint().width(), button->width())
        << button->text().toStdString() << " needs " << button->sizeHint().width() << " px";
  }
  EXPECT_LE(p.labCat->fontMetrics().horizontalAdvance(p.labCat->text()), p.labCat->width());
  for (QGroupBox* group : {p.frHist, p.frCore, p.frCraft}) {
    // The title and the frame's corners on either side.
    EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width())
        << group->title().toStdString();
  }
  // The local style is destroyed at the end of the test while the page lives on until the fixture
  // tears down, so the widgets must stop using it first.
  for (QWidget* widget : p.findChildren<QWidget*>()) widget->setStyle(nullptr);
}

}  // namespace
}  // namespace velmora::testing
