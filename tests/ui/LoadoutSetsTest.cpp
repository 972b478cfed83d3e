#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterPage.h"
#include "character/CharactersFile.h"
#include "character/StatFormulas.h"
#include "equipment/EquipmentPage.h"
#include "loadout/BuildCode.h"
#include "loadout/LoadoutCode.h"
#include "loadout/LoadoutPage.h"
#include "loadout/LoadoutSession.h"
#include "loadout/SetsFile.h"
#include "loadout/SwapChange.h"
#include "session/SessionStore.h"
#include "tests/support/InLanguage.h"
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiFixture.h"
#include "ui/UndoHistory.h"
#include "ui/Words.h"

namespace velmora {
namespace {

using namespace velmora::testing;
namespace fs = std::filesystem;

constexpr std::uint16_t kMithrilGreatSword = 10;
constexpr std::uint16_t kArmoursuit = 64;
constexpr int kTwoHanded = 5;
constexpr int kSuit = 4;

SharedItem Sword() {
  SharedItem item{kMithrilGreatSword, {}};
  item.State.Upgrade = 7;
  return item;
}
const SharedItem kSuitItem{kArmoursuit, {}};

CharacterType Named(const std::string& name, int level) {
  CharacterType c = DefaultCharacter();
  c.SetName(name);
  c.Level = static_cast<std::uint8_t>(level);
  return c;
}

std::vector<std::string> Names(const CharacterSets& sets) {
  std::vector<std::string> names;
  for (const NamedSet& set : sets.Sets) names.push_back(set.Name);
  return names;
}

QStringList ChooserItems(const LoadoutPage& page) {
  QStringList items;
  for (int k = 0; k < page.cmbSets->count(); ++k) items << page.cmbSets->itemText(k);
  return items;
}

// The program's page over a roster of the test's, with the sets file in the test's folder.
class LoadoutSetsTest : public PageTest {
 protected:
  std::unique_ptr<LoadoutPage> MakePage(bool withFile = true) {
    auto page = std::make_unique<LoadoutPage>(
        db, roster, withFile ? std::optional<fs::path>(DataFolder()) : std::nullopt, messages);
    page->setFont(QFont("Tahoma", 8));
    page->resize(1001, 558);
    page->Link({});
    return page;
  }
  // Chooses a saved character as the character page does, and tells the page.
  void Choose(LoadoutPage& page, std::size_t row) {
    ASSERT_TRUE(roster.Load(row));
    page.CurrentCharacterChanged();
  }
  void TypeName(LoadoutPage& page, const QString& name) {
    QLineEdit* field = page.cmbSets->lineEdit();
    field->setFocus();
    field->selectAll();
    field->insert(name);  // as typed: the keys of Cyrillic letters have no key codes to send
    QTest::keyClick(field, Qt::Key_Return);
  }
  fs::path SetsPath() const { return DataFolder() / kSetsFileName; }

  Roster roster;
};

TEST_F(LoadoutSetsTest, TheChooserMakesNamesCopiesAndDeletesSetsAsSteps) {
  auto page = MakePage(false);
  LoadoutPage& p = *page;
  p.show();
  // The first item put in makes the first set.
  p.Put(Sword());
  EXPECT_EQ(Names(p.CurrentSets()), (std::vector<std::string>{"Комплект"}));
  EXPECT_EQ(ChooserItems(p), QStringList{QStringLiteral("Комплект")});
  EXPECT_TRUE(p.btnCopyBuild->isEnabled());

  TypeName(p, QStringLiteral("Прокачка 60"));
  EXPECT_EQ(Names(p.CurrentSets()), (std::vector<std::string>{"Прокачка 60"}));
  p.DuplicateSet();
  EXPECT_EQ(Names(p.CurrentSets()),
            (std::vector<std::string>{"Прокачка 60", "Прокачка 60 (копия)"}));
  EXPECT_EQ(p.CurrentSets().Chosen, 1u);
  EXPECT_EQ(p.cmbSets->lineEdit()->text(), QStringLiteral("Прокачка 60 (копия)"));
  p.Put(kSuitItem);
  p.NewSet();
  EXPECT_EQ(Names(p.CurrentSets()),
            (std::vector<std::string>{"Прокачка 60", "Прокачка 60 (копия)", "Комплект"}));
  EXPECT_TRUE(p.View().Current().Empty());

  // Choosing shows a set and is no step; each set kept its own items.
  p.ChooseSet(0);
  EXPECT_EQ(p.View().Current().Slots[kTwoHanded], Sword());
  EXPECT_EQ(p.View().Current().Slots[kSuit].Item, 0);
  p.ChooseSet(1);
  EXPECT_EQ(p.View().Current().Slots[kSuit], kSuitItem);
  p.DeleteSet();
  EXPECT_EQ(Names(p.CurrentSets()), (std::vector<std::string>{"Прокачка 60", "Комплект"}));

  // Another set's name is a name like any other: Enter names the chosen set, it does not jump.
  p.ChooseSet(1);
  TypeName(p, QStringLiteral("Прокачка 60"));
  EXPECT_EQ(p.CurrentSets().Chosen, 1u);
  EXPECT_EQ(Names(p.CurrentSets()), (std::vector<std::string>{"Прокачка 60", "Прокачка 60"}));
  p.UndoSteps()->undo();
  // A name that cannot be stored is refused and the shown one comes back.
  EXPECT_FALSE(p.RenameSet(QStringLiteral("   ")));
  EXPECT_FALSE(p.RenameSet(QString(41, 'x')));
  EXPECT_FALSE(p.RenameSet(QStringLiteral("Финал\tдва")));
  QTest::keyClick(p.cmbSets->lineEdit(), Qt::Key_A);
  QTest::keyClick(p.cmbSets->lineEdit(), Qt::Key_Escape);
  EXPECT_EQ(p.cmbSets->lineEdit()->text(),
            QString::fromStdString(p.CurrentSets().Sets[p.CurrentSets().Chosen].Name));

  // Steps back: the deletion, the suit, the new set, the copy, the name, the first set.
  QUndoStack& steps = *p.UndoSteps();
  steps.undo();
  EXPECT_EQ(Names(p.CurrentSets()),
            (std::vector<std::string>{"Прокачка 60", "Прокачка 60 (копия)", "Комплект"}));
  EXPECT_EQ(p.CurrentSets().Chosen, 1u);
  EXPECT_EQ(p.View().Current().Slots[kSuit], kSuitItem);
  for (int k = 0; k < 4; ++k) steps.undo();
  EXPECT_EQ(Names(p.CurrentSets()), (std::vector<std::string>{"Комплект"}));
  steps.undo();
  EXPECT_TRUE(p.CurrentSets().Sets.empty());
  EXPECT_EQ(p.cmbSets->count(), 0);
  EXPECT_FALSE(p.btnDeleteSet->isEnabled());
  EXPECT_TRUE(p.View().Current().Empty());
}

// The keyboard walks the sets from the chooser, as a click on one of them does.
TEST_F(LoadoutSetsTest, ArrowKeysInTheChooserShowTheNextSet) {
  auto page = MakePage(false);
  LoadoutPage& p = *page;
  p.show();
  p.Put(Sword());
  p.NewSet(QStringLiteral("Финал"));
  p.Put(kSuitItem);
  p.ChooseSet(0);
  p.cmbSets->setFocus();
  QTest::keyClick(p.cmbSets->lineEdit(), Qt::Key_Down);
  EXPECT_EQ(p.CurrentSets().Chosen, 1u);
  EXPECT_EQ(p.View().Current().Slots[kSuit], kSuitItem);
  QTest::keyClick(p.cmbSets->lineEdit(), Qt::Key_Up);
  EXPECT_EQ(p.CurrentSets().Chosen, 0u);
  EXPECT_EQ(p.View().Current().Slots[kSuit].Item, 0);
  EXPECT_EQ(p.CurrentSets().Sets[1].Name, "Финал");  // walking renames nothing
}

TEST_F(LoadoutSetsTest, SixtyFourSetsAreTheMost) {
  auto page = MakePage(false);
  LoadoutPage& p = *page;
  for (std::size_t k = 0; k < kMaxSetsPerCharacter; ++k) p.NewSet();
  EXPECT_EQ(p.CurrentSets().Sets.size(), kMaxSetsPerCharacter);
  EXPECT_EQ(p.CurrentSets().Sets.back().Name, "Комплект 64");
  EXPECT_FALSE(p.btnNewSet->isEnabled());
  EXPECT_FALSE(p.btnDuplicateSet->isEnabled());
  p.NewSet();
  p.DuplicateSet();
  EXPECT_EQ(p.CurrentSets().Sets.size(), kMaxSetsPerCharacter);
}

TEST_F(LoadoutSetsTest, EachCharacterShowsItsOwnSetsAndTheOneLastChosen) {
  // Two saved characters with the same record are still two characters.
  const CharacterType twin = Named("Близнец", 30);
  roster.Append(twin);
  roster.Append(twin);
  roster.Append(Named("Маг", 80));
  auto page = MakePage(false);
  LoadoutPage& p = *page;

  Choose(p, 0);
  p.Put(Sword());
  p.NewSet(QStringLiteral("Финал"));
  p.Put(kSuitItem);
  Choose(p, 1);
  EXPECT_TRUE(p.CurrentSets().Sets.empty());
  EXPECT_TRUE(p.View().Current().Empty());
  EXPECT_EQ(p.cmbSets->count(), 0);
  p.Put(kSuitItem);
  Choose(p, 2);
  EXPECT_TRUE(p.View().Current().Empty());

  Choose(p, 0);
  EXPECT_EQ(ChooserItems(p), (QStringList{QStringLiteral("Комплект"), QStringLiteral("Финал")}));
  EXPECT_EQ(p.cmbSets->currentIndex(), 1);
  EXPECT_EQ(p.View().Current().Slots[kSuit], kSuitItem);
  EXPECT_EQ(p.View().Current().Slots[kTwoHanded].Item, 0);
  Choose(p, 1);
  EXPECT_EQ(Names(p.CurrentSets()), (std::vector<std::string>{"Комплект"}));
  EXPECT_EQ(p.View().Current().Slots[kSuit], kSuitItem);
}

TEST_F(LoadoutSetsTest, AddTakesTheSetsOfACharacterThatWasNoSavedOne) {
  auto page = MakePage(false);
  LoadoutPage& p = *page;
  roster.Current() = Named("Новичок", 5);
  p.Put(Sword());
  ASSERT_TRUE(roster.Add());
  EXPECT_EQ(roster.SavedId(0), roster.CurrentId());
  p.CurrentCharacterChanged();
  EXPECT_EQ(p.View().Current().Slots[kTwoHanded], Sword());
  // A copy of a saved character starts without sets; the one it came from keeps its own.
  ASSERT_TRUE(roster.Add());
  ASSERT_TRUE(roster.Load(1));
  p.CurrentCharacterChanged();
  EXPECT_TRUE(p.CurrentSets().Sets.empty());
  Choose(p, 0);
  EXPECT_EQ(p.View().Current().Slots[kTwoHanded], Sword());
}

TEST_F(LoadoutSetsTest, SetsAreSavedBesideTheRosterAndReadBackOnTheNextStart) {
  roster.Append(Named("Воин", 40));
  roster.Append(Named("Маг", 80));
  {
    auto page = MakePage();
    Choose(*page, 0);
    page->Put(Sword());
    page->NewSet(QStringLiteral("Финал"));
    page->Put(kSuitItem);
    page->ChooseSet(0);
    Choose(*page, 1);
    page->Put(kSuitItem);
    ASSERT_TRUE(CharactersFile(DataFolder()).Write(roster).has_value());
    EXPECT_EQ(page->SaveFiles(), QString());
  }
  ASSERT_TRUE(fs::exists(SetsPath()));
  ASSERT_TRUE(CharactersFile(DataFolder()).Read(roster).has_value());
  auto page = MakePage();
  Choose(*page, 0);
  EXPECT_EQ(Names(page->CurrentSets()), (std::vector<std::string>{"Комплект", "Финал"}));
  EXPECT_EQ(page->CurrentSets().Chosen, 0u);
  EXPECT_EQ(page->View().Current().Slots[kTwoHanded], Sword());
  Choose(*page, 1);
  EXPECT_EQ(page->View().Current().Slots[kSuit], kSuitItem);
  EXPECT_TRUE(messages.boxes.empty());

  // Without a set left, no file is left.
  for (std::size_t row : {0u, 1u}) {
    Choose(*page, row);
    while (!page->CurrentSets().Sets.empty()) page->DeleteSet();
  }
  EXPECT_EQ(page->SaveFiles(), QString());
  EXPECT_FALSE(fs::exists(SetsPath()));
}

TEST_F(LoadoutSetsTest, ADamagedFileCostsOnlyTheSetsAndIsKeptAside) {
  roster.Append(Named("Воин", 40));
  {
    std::ofstream out(SetsPath(), std::ios::binary);
    out << "VMSETS\x01 not what it should be";
  }
  auto page = MakePage();
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes.front().text.contains(QStringLiteral("повреждён")))
      << messages.boxes.front().text.toStdString();
  EXPECT_TRUE(messages.boxes.front().text.contains(QStringLiteral("VM-Sets.dat.damaged")));
  EXPECT_TRUE(fs::exists(DataFolder() / "VM-Sets.dat.damaged"));
  EXPECT_EQ(roster.SavedCount(), 1u);
  // The page works on, and the next save writes a sound file.
  Choose(*page, 0);
  page->Put(Sword());
  EXPECT_EQ(page->SaveFiles(), QString());
  auto again = MakePage();
  Choose(*again, 0);
  EXPECT_EQ(again->View().Current().Slots[kTwoHanded], Sword());
  EXPECT_EQ(messages.boxes.size(), 1u);
}

TEST_F(LoadoutSetsTest, AFailedSaveSaysSoAndTheRosterIsNotHeldBack) {
  roster.Append(Named("Воин", 40));
  auto page = MakePage();
  Choose(*page, 0);
  page->Put(Sword());
  // A folder where the file should be: the save cannot replace it.
  fs::create_directory(SetsPath());
  const QString failed = page->SaveFiles();
  EXPECT_TRUE(failed.contains(QStringLiteral("VM-Sets.dat"))) << failed.toStdString();
  EXPECT_TRUE(fs::is_directory(SetsPath()));
}

TEST_F(LoadoutSetsTest, SetsWhoseCharacterIsGoneAreOfferedUnderItsNameUntilTaken) {
  const CharacterType gone = Named("Ушедший", 12);
  roster.Append(Named("Воин", 40));
  {
    Roster old;
    old.Append(gone);
    RosterSets sets;
    Loadout gear;
    PutIntoLoadout(gear, db, Sword());
    sets.Saved = {CharacterSets{{NamedSet{"Старый", gear}, NamedSet{"Второй", Loadout{}}}, 0}};
    ASSERT_TRUE(SetsFile(DataFolder()).Write(old, sets).has_value());
  }
  auto page = MakePage();
  EXPECT_TRUE(messages.boxes.empty());
  Choose(*page, 0);
  LoadoutPage& p = *page;
  EXPECT_FALSE(p.btnTakeOrphan->isHidden());
  EXPECT_TRUE(
      p.btnTakeOrphan->toolTip().contains(QStringLiteral("Ушедший (Warrior): Старый, Второй")))
      << p.btnTakeOrphan->toolTip().toStdString();
  ASSERT_EQ(p.btnTakeOrphan->menu()->actions().size(), 1);
  // Kept as they are until taken, by a save too.
  EXPECT_EQ(p.SaveFiles(), QString());
  auto again = MakePage();
  Choose(*again, 0);
  ASSERT_EQ(again->Sets().Orphans().size(), 1u);

  again->btnTakeOrphan->menu()->actions().front()->trigger();
  EXPECT_EQ(Names(again->CurrentSets()), (std::vector<std::string>{"Старый", "Второй"}));
  EXPECT_EQ(again->View().Current().Slots[kTwoHanded], Sword());
  EXPECT_TRUE(again->btnTakeOrphan->isHidden());
  again->UndoSteps()->undo();
  EXPECT_TRUE(again->CurrentSets().Sets.empty());
  EXPECT_EQ(again->Sets().Orphans().size(), 1u);
  EXPECT_FALSE(again->btnTakeOrphan->isHidden());
}

TEST_F(LoadoutSetsTest, TheOneLoadoutOfAnOlderVelmoraBecomesTheFirstSetOnce) {
  roster.Append(Named("Воин", 40));
  Loadout old;
  PutIntoLoadout(old, db, Sword());
  SessionStore store;
  store.Write(LoadoutSession::kLoadout, LoadoutCode(old));
  auto page = MakePage();
  Choose(*page, 0);
  page->NewSet(QStringLiteral("Финал"));
  page->RestoreSession(store);
  EXPECT_EQ(Names(page->CurrentSets()), (std::vector<std::string>{"Комплект", "Финал"}));
  EXPECT_EQ(page->CurrentSets().Chosen, 0u);
  EXPECT_EQ(page->View().Current(), old);
  // Read once: the session no longer keeps it, and a set that holds it takes it in no more.
  SessionStore next;
  page->SaveSession(next);
  EXPECT_FALSE(next.Read(LoadoutSession::kLoadout).has_value());
  page->RestoreSession(store);
  EXPECT_EQ(page->CurrentSets().Sets.size(), 2u);
}

// The program's windows: builds pasted on either page, steps back across pages, restarts.
class LoadoutBuilds : public UiTest {
 protected:
  void Restart() {
    frmLoad.reset();
    frmMain.reset();
    ReleaseTables(Db());
    StartProgram();
  }
  CharacterPage& Characters() { return *frmMain->PageOf<CharacterPage>(); }
  LoadoutPage& Sets() { return *frmMain->PageOf<LoadoutPage>(); }
  void ChooseRow(int row) {
    Characters().listCharSelect(row);
    Characters().listCharClick();
  }
  static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }
};

TEST_F(LoadoutBuilds, TwoCharactersKeepTheirSetsThroughRestartsDeletionsAndAPastedBuild) {
  UseSampleData();
  StartProgram();
  ASSERT_TRUE(messages.boxes.empty());
  // Two characters with two sets each.
  Characters().edCharNameChange(QStringLiteral("Воин"));
  Characters().btnCharAddClick();
  Characters().edCharNameChange(QStringLiteral("Маг"));
  Characters().btnCharAddClick();
  ChooseRow(0);
  Sets().Put(Sword());
  Sets().RenameSet(QStringLiteral("Прокачка"));
  Sets().NewSet(QStringLiteral("Финал"));
  Sets().Put(kSuitItem);
  ChooseRow(1);
  ASSERT_TRUE(Sets().CurrentSets().Sets.empty());
  Sets().NewSet(QStringLiteral("Маг 1"));
  Sets().Put(kSuitItem);
  Sets().NewSet(QStringLiteral("Маг 2"));
  const CharacterSets warrior = Sets().Sets().Of(frmMain->Chars.SavedId(0));
  const CharacterSets mage = Sets().CurrentSets();

  frmMain->close();
  ASSERT_TRUE(messages.boxes.empty());
  Restart();
  ASSERT_TRUE(messages.boxes.empty());
  ASSERT_EQ(frmMain->Chars.SavedCount(), 2u);
  EXPECT_EQ(Sets().CurrentSets(), mage);  // the session chose the mage again
  ChooseRow(0);
  EXPECT_EQ(Sets().CurrentSets(), warrior);
  EXPECT_EQ(Sets().cmbSets->currentText(), QStringLiteral("Финал"));

  // Deleting the warrior takes its sets; the step back brings them back.
  Characters().listCharSelect(0);
  Characters().btnCharDelClick();
  ASSERT_EQ(frmMain->Chars.SavedCount(), 1u);
  EXPECT_EQ(Sets().CurrentSets(), mage);
  frmMain->History().Undo();
  ASSERT_EQ(frmMain->Chars.SavedCount(), 2u);
  EXPECT_EQ(Sets().Sets().Of(frmMain->Chars.SavedId(0)), warrior);

  // A build from a chat line, pasted on the loadout page: one step adds it whole.
  const std::string code = BuildCode(Named("Гость", 20), warrior);
  Clipboard().setText(QString::fromStdString("глянь мою сборку: " + code + " ну как?"));
  Sets().btnPasteCodeClick();
  ASSERT_TRUE(messages.boxes.empty()) << messages.boxes.front().text.toStdString();
  ASSERT_EQ(frmMain->Chars.SavedCount(), 3u);
  EXPECT_EQ(frmMain->Chars.Current().GetName(), "Гость");
  EXPECT_EQ(Sets().CurrentSets(), warrior);
  EXPECT_EQ(Sets().View().Current().Slots[kSuit], kSuitItem);
  frmMain->History().Undo();
  EXPECT_EQ(frmMain->Chars.SavedCount(), 2u);
  frmMain->History().Redo();
  ASSERT_EQ(frmMain->Chars.SavedCount(), 3u);
  EXPECT_EQ(Sets().CurrentSets(), warrior);

  // The character page takes a build too; a damaged one changes nothing.
  std::string damaged = code;
  damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
  Clipboard().setText(QString::fromStdString(damaged));
  Characters().btnPasteCodeClick();
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(frmMain->Chars.SavedCount(), 3u);
  messages.boxes.clear();
  Clipboard().setText(QString::fromStdString(BuildCode(Named("Второй гость", 30), mage)));
  Characters().btnPasteCodeClick();
  ASSERT_TRUE(messages.boxes.empty()) << messages.boxes.front().text.toStdString();
  ASSERT_EQ(frmMain->Chars.SavedCount(), 4u);
  EXPECT_EQ(Sets().CurrentSets(), mage);

  frmMain->close();
  ASSERT_TRUE(messages.boxes.empty());
  Restart();
  ASSERT_TRUE(messages.boxes.empty());
  ASSERT_EQ(frmMain->Chars.SavedCount(), 4u);
  const std::vector<CharacterSets> expected = {warrior, mage, warrior, mage};
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    ChooseRow(row);
    EXPECT_EQ(Sets().CurrentSets(), expected[row]);
  }
}

// The line beside "В комплект" weighs the card's item against the chosen set, and follows the
// card, the set and the character.
TEST_F(LoadoutBuilds, TheSwapLineFollowsTheCardTheSetAndTheCharacter) {
  StartProgram();
  EquipmentPage& equipment = *frmMain->PageOf<EquipmentPage>();
  LoadoutPage& loadout = Sets();
  ASSERT_TRUE(equipment.ShowUpgradedItem(kArmoursuit, {}));
  EXPECT_TRUE(equipment.labLoadout->accessibleDescription().isEmpty());  // no set yet
  QTest::mouseClick(equipment.btnToLoadout, Qt::LeftButton);
  EXPECT_EQ(equipment.labLoadout->text(), QStringLiteral("В комплекте: Доспех (1 из 7)"));

  // Another suit at +7: the needs it would bring, and what the totals gain.
  SharedItem other{kArmoursuit, {}};
  other.State.Upgrade = 7;
  ASSERT_TRUE(equipment.ShowUpgradedItem(other.Item, other.State));
  const auto change =
      WhatASwapChanges(Db(), loadout.View().Current(), other, frmMain->Chars.Current());
  ASSERT_TRUE(change.has_value());
  const QString needs = Said(SwapNeedsText(*change));
  EXPECT_TRUE(equipment.labLoadout->accessibleDescription().startsWith(needs))
      << equipment.labLoadout->accessibleDescription().toStdString();
  EXPECT_TRUE(equipment.labLoadout->accessibleDescription().contains(QStringLiteral("лучше: ")));
  EXPECT_TRUE(equipment.btnToLoadout->accessibleDescription().startsWith(needs));
  {
    // Said again in the other language.
    InLanguage english(Language::English);
    const QString inEnglish = Said(SwapNeedsText(*change));
    EXPECT_TRUE(inEnglish.contains(QStringLiteral("from level"))) << inEnglish.toStdString();
    EXPECT_TRUE(equipment.labLoadout->accessibleDescription().startsWith(inEnglish))
        << equipment.labLoadout->accessibleDescription().toStdString();
  }
  EXPECT_TRUE(equipment.labLoadout->accessibleDescription().startsWith(needs));

  // An empty set has nothing in that part to weigh against; the first set has again.
  loadout.NewSet();
  EXPECT_TRUE(equipment.labLoadout->accessibleDescription().isEmpty());
  loadout.ChooseSet(0);
  EXPECT_TRUE(equipment.labLoadout->accessibleDescription().startsWith(needs));
  // The set's own item on the card: nothing changes.
  ASSERT_TRUE(equipment.ShowUpgradedItem(kArmoursuit, {}));
  EXPECT_TRUE(equipment.labLoadout->accessibleDescription().isEmpty());
}

}  // namespace
}  // namespace velmora
