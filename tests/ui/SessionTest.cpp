/*
 * Tests that the program's session outlives a restart. The SessionRestore tests drive the real
 * pages, close the main window so it writes the settings file, and use Restart to build the
 * windows again on that same file. SessionFileTest skips the windows: it writes raw bytes or an
 * EverySession with WriteSessionFile, then reads them back through ReadSessionFile and
 * EverySession::Read, checked against a freshly built GameDatabase. The last test pins where
 * PlatformSettingsFile puts the file.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdlib>

#include "UiFixture.h"
#include "app/SessionFile.h"
#include "character/CharacterPage.h"
#include "equipment/EquipmentPage.h"
#include "loadout/LoadoutPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"
#include "tests/fakes/EverySession.h"

namespace velmora::testing {
namespace {

// The page left open at close, expected open again after the restart.
constexpr int kMonsterTab = 5;
// Handed to both EverySession::Read and Store, so reading and writing agree on it.
constexpr int kPages = 7;

// The program closed in the middle of a session and started again on the same settings file.
class SessionRestore : public UiTest {
 protected:
  // The windows are dropped, then the tables in Db() are released, so StartProgram builds
  // everything anew. The settings file written by the close is not touched, which is what the
  // restart reads.
  void Restart() {
    frmLoad.reset();
    frmMain.reset();
    ReleaseTables(Db());
    StartProgram();
  }
};

TEST_F(SessionRestore, ASecondStartShowsWhereTheFirstWasLeft) {
  UseSampleData();
  StartProgram();
  // A first start finds no settings file; the close at the end of the test must create it.
  ASSERT_TRUE(messages.boxes.empty());
  ASSERT_FALSE(QFile::exists(SettingsFile()));

  // Two saved characters, the second one chosen.
  CharacterPage& characters = *frmMain->PageOf<CharacterPage>();
  // Two adds give rows 0 and 1; selecting and clicking row 1 makes the second character the one to
  // restore.
  characters.btnCharAddClick();
  characters.btnCharAddClick();
  characters.listCharSelect(1);
  characters.listCharClick();

  // An item of kind 5 upgraded, while the tree has moved on to kind 2.
  EquipmentPage& equipment = *frmMain->PageOf<EquipmentPage>();
  equipment.FillTree(5);
  equipment.treeClick();
  // The first top-level entry may be a group; its first child is taken when it has one, so that an
  // item is actually viewed.
  equipment.tree->setCurrentItem(equipment.tree->topLevelItem(0));
  equipment.treeClick();
  if (equipment.tree->topLevelItem(0)->childCount() > 0) {
    equipment.tree->setCurrentItem(equipment.tree->topLevelItem(0)->child(0));
    equipment.treeClick();
  }
  ASSERT_NE(equipment.View().ViewedItem(), 0);
  equipment.btnSlotClick(2);
  equipment.btnCoreClick(1);
  // Walks the force buttons from 1 upward to the first enabled one; the ASSERT after the loop
  // fails if none of the kForceButtonCount buttons is enabled.
  int option = 1;
  while (option <= kForceButtonCount && !equipment.View().ForceButtonEnabled(option)) ++option;
  ASSERT_LE(option, kForceButtonCount);
  equipment.btnFUClick(option);
  // The tree moves to another kind after the upgrade, so the restore must keep the tree's kind (2)
  // apart from the viewed item's kind (5).
  equipment.FillTree(2);
  const std::uint16_t item = equipment.View().ViewedItem();
  const UpgradeState upgrade = equipment.View().Upgrade();
  ASSERT_EQ(upgrade.SlotCount, 2);
  ASSERT_NE(upgrade.SlotOption[1], 0);
  // copy() takes a deep copy, so later drawing on the canvas cannot change this reference picture.
  const QImage card = equipment.pbE->Canvas().copy();
  // The item in the loadout, beside a suit.
  LoadoutPage& loadout = *frmMain->PageOf<LoadoutPage>();
  loadout.Put({item, upgrade});
  loadout.Put({64, {}});  // "Armoursuit"
  const Loadout gear = loadout.View().Current();

  // Two monsters of map 3 drawn.
  MonsterPage& monsters = *frmMain->PageOf<MonsterPage>();
  monsters.SelectMobMap(3);
  // Rows 1 and 3 are selected below, so the map needs at least four monsters.
  ASSERT_GE(monsters.listMob->topLevelItemCount(), 4);
  monsters.listMob->topLevelItem(1)->setSelected(true);
  monsters.listMob->topLevelItem(3)->setSelected(true);
  ASSERT_EQ(monsters.View().SelectedCount(), 2u);
  const QImage mobMap = monsters.pbM->Canvas().copy();
  const std::uint16_t panel = monsters.View().PanelMonster();
  ASSERT_NE(panel, 0);

  // The first quest with a second point, shown at that point.
  QuestPage& quests = *frmMain->PageOf<QuestPage>();
  // Stops at the first quest with more than one point; if none has one, the loop leaves the last
  // quest current and the ASSERT after it fails.
  for (int i = 0; i < quests.listQ->topLevelItemCount(); ++i) {
    quests.listQ->setCurrentItem(quests.listQ->topLevelItem(i));
    if (quests.View().Points().Entries.size() > 1) break;
  }
  ASSERT_GT(quests.View().Points().Entries.size(), 1u);
  quests.btnQnextClick();
  const std::uint16_t quest = quests.View().Quest();
  const std::uint8_t point = quests.View().ShownPoint();
  ASSERT_EQ(point, quests.View().Points().Entries[1]);
  const QImage questMap = quests.pbQ->Canvas().copy();

  frmMain->pg->setCurrentIndex(kMonsterTab);
  // The place is offset from the top-left of the available screen area, so it stays on screen;
  // after the restart the window must be at exactly this place.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint place = screen.topLeft() + QPoint(20, 30);
  frmMain->move(place);
  frmMain->close();
  EXPECT_TRUE(messages.boxes.empty());
  ASSERT_TRUE(QFile::exists(SettingsFile()));  // its folder made on the way

  Restart();
  EXPECT_TRUE(messages.boxes.empty());
  EXPECT_EQ(frmMain->pg->currentIndex(), kMonsterTab);
  EXPECT_EQ(frmMain->pos(), place);
  // The row shown is the row highlighted, and the one the buttons act on.
  CharacterPage& restored = *frmMain->PageOf<CharacterPage>();
  EXPECT_EQ(restored.View().SelectedRow(), 1u);
  // The page's own selected row, the list's current item and its single selected item must all be
  // row 1, not just one of them.
  EXPECT_EQ(restored.listChar->indexOfTopLevelItem(restored.listChar->currentItem()), 1);
  ASSERT_EQ(restored.listChar->selectedItems().size(), 1);
  EXPECT_EQ(restored.listChar->selectedItems().front(), restored.listChar->topLevelItem(1));

  const EquipmentView& shown = frmMain->PageOf<EquipmentPage>()->View();
  EXPECT_EQ(shown.TreeKind(), 2);
  EXPECT_EQ(shown.ViewedItem(), item);
  EXPECT_EQ(shown.Upgrade(), upgrade);
  EXPECT_EQ(shown.History().Progress(), 1);
  EXPECT_EQ(frmMain->PageOf<EquipmentPage>()->pbE->Canvas(), card);
  EXPECT_EQ(frmMain->PageOf<LoadoutPage>()->View().Current(), gear);
  // The suit put in the loadout shows its name in column 1 of row 3.
  EXPECT_EQ(frmMain->PageOf<LoadoutPage>()->listSlots->topLevelItem(3)->text(1),
            QStringLiteral("Armoursuit"));

  const MonsterPage& mobs = *frmMain->PageOf<MonsterPage>();
  EXPECT_EQ(mobs.View().CurrentMobMap(), 3);
  EXPECT_TRUE(mobs.View().Selected(1));
  EXPECT_TRUE(mobs.View().Selected(3));
  EXPECT_EQ(mobs.View().SelectedCount(), 2u);
  EXPECT_EQ(mobs.listMob->selectedItems().size(), 2);
  EXPECT_EQ(mobs.View().PanelMonster(), panel);
  EXPECT_EQ(mobs.pbM->Canvas(), mobMap);

  const QuestPage& questPage = *frmMain->PageOf<QuestPage>();
  EXPECT_EQ(questPage.View().Quest(), quest);
  EXPECT_EQ(questPage.View().ShownPoint(), point);
  EXPECT_EQ(questPage.cmbPoint->currentIndex(), 1);
  ASSERT_NE(questPage.listQ->currentItem(), nullptr);
  EXPECT_EQ(questPage.View().ListedQuest(
                questPage.listQ->indexOfTopLevelItem(questPage.listQ->currentItem())),
            quest);
  EXPECT_EQ(questPage.pbQ->Canvas(), questMap);
}

// A close during loading has no session to tell: the one remembered before stays.
TEST_F(SessionRestore, ACloseDuringLoadingKeepsTheRememberedSession) {
  // A remembered session is written by hand before the windows exist, so the close can be compared
  // byte for byte against it.
  QDir().mkpath(QFileInfo(SettingsFile()).path());
  QFile file(SettingsFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Window]\nPage=4\n");
  file.close();
  CreateWindows();
  // Closed before the loading ran: the file must read back unchanged.
  frmMain->close();
  QFile read(SettingsFile());
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  EXPECT_EQ(read.readAll(), QByteArray("[Window]\nPage=4\n"));
  // Loading after the close must not bring the main window up.
  frmLoad->show();
  frmLoad->timStartTimer();
  EXPECT_FALSE(frmMain->isVisible());
}

// A settings file that cannot be written is no error for the user: no box, the characters saved.
TEST_F(SessionRestore, ASettingsFileThatCannotBeWrittenSaysNothing) {
  QFile blocker(Path("config"));  // a file where the settings folder would be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  StartProgram();
  frmMain->PageOf<CharacterPage>()->btnCharAddClick();
  frmMain->close();
  EXPECT_TRUE(messages.boxes.empty());
  // The blocker is still a plain file: no folder was forced in its place.
  EXPECT_TRUE(QFileInfo(Path("config")).isFile());
  // The characters are saved even though the settings could not be.
  EXPECT_TRUE(QFile::exists(Path("VM-Chars.dat")));
}

// The file as the reader meets it: damaged, hand-edited, oversized.
class SessionFileTest : public ::testing::Test {
 protected:
  // Read checks the values it finds against these tables.
  SessionFileTest() { BuildAllTables(db); }

  // Uses EXPECT rather than ASSERT because gtest's fatal assertions cannot be used in a function
  // that returns a value.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString file = dir.filePath(name);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return file;
  }
  EverySession Read(const QString& file) const {
    return EverySession::Read(ReadSessionFile(file), db, kPages, 0);
  }
  static bool Write(const QString& file, const EverySession& state) {
    return WriteSessionFile(file, state.Store(kPages));
  }

  GameDatabase db;
  QTemporaryDir dir;
};

TEST_F(SessionFileTest, OnlyTheValuesThatFitAreRead) {
  EverySession pageAndKind;
  pageAndKind.Window.Page = 3;
  pageAndKind.Equipment.TreeKind = 6;
  QByteArray garbage;
  // 2000 fixed bytes from a simple formula, so every run feeds the reader the same input.
  for (int i = 0; i < 2000; ++i) garbage.append(static_cast<char>((i * 37 + 11) % 256));
  // Valid keys come first, but the comment after them pushes the file past kMaxSettingsFileSize;
  // the expected result is an empty state, so an oversized file is ignored as a whole.
  QByteArray huge = "[Window]\nPage=3\n[Equipment]\nKind=6\n; ";
  huge.append(QByteArray(kMaxSettingsFileSize, 'x'));
  EverySession monsters;
  monsters.Monsters.MobMap = 3;
  // The first two monsters of map 3. The hand-written case lists them reversed, with spaces and an
  // unknown 99999, yet expects exactly {first, second}.
  const std::uint16_t first = MapMonsters(db.Monsters, 3)[0];
  const std::uint16_t second = MapMonsters(db.Monsters, 3)[1];
  monsters.Monsters.Monsters = {first, second};
  const struct {
    const char* name;
    QByteArray bytes;
    EverySession expected;
  } cases[] = {
      {"empty", "", {}},
      {"garbage", garbage, {}},
      {"huge", huge, {}},
      {"good", "[Window]\nPage=3\n[Equipment]\nKind=6\n", pageAndKind},
      {"unknown keys",
       "[Window]\nPage=3\nColour=red\n[Other]\nPage=1\n[Equipment]\nKind=6\nKind2=1\n",
       pageAndKind},
      {"wrong types",
       "[Window]\nPage=3\nX=@Point(10 20)\nY=5\n[Equipment]\nKind=6\nItem=@ByteArray(\\0\\x1)\n"
       "[Quests]\nQuest=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n",
       pageAndKind},
      {"hand-written list",
       "[Monsters]\nMap=3\nSelected=" + QByteArray::number(second) + ", " +
           QByteArray::number(first) + ", 99999\n",
       monsters},
      {"out of range", "[Window]\nPage=70000\n[Equipment]\nKind=-6\n[Monsters]\nMap=255\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is written under its own name in the temporary folder and then read back.
    EXPECT_EQ(Read(Write(c.name, c.bytes)), c.expected);
  }
  // A path that does not exist and a folder both read as a default session.
  EXPECT_EQ(Read(dir.filePath("missing")), EverySession());
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  EXPECT_EQ(Read(dir.filePath("folder")), EverySession());
}

TEST_F(SessionFileTest, WritingMakesTheFolderAndReplacesAnOversizedFile) {
  EverySession state;
  state.Window.Page = 1;
  state.Monsters.MobMap = 2;
  // Neither a nor b exists yet; the write must create both folders.
  const QString nested = dir.filePath("a/b/velmora.conf");
  ASSERT_TRUE(Write(nested, state));
  EXPECT_EQ(Read(nested), state);

  // Twice the size limit, all '['. After the write the file is under 1000 bytes, so it was
  // replaced rather than appended to.
  const QString huge = Write("huge.conf", QByteArray(2 * kMaxSettingsFileSize, '['));
  ASSERT_TRUE(Write(huge, state));
  EXPECT_LT(QFileInfo(huge).size(), 1000);
  EXPECT_EQ(Read(huge), state);

  // With "file" a plain file, no folder can be made under it, so the write returns false.
  Write("file", "");
  EXPECT_FALSE(Write(dir.filePath("file/velmora.conf"), state));
}

// velmora.conf on Linux, velmora.ini under Windows' application data; the test's main puts
// both into its own folder.
TEST(SettingsLocation, IsInTheUsersConfigurationFolder) {
  ASSERT_TRUE(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
#ifdef _WIN32
  const char* name = "velmora/velmora.ini";
#else
  const char* name = "velmora/velmora.conf";
#endif
  // Compared as std::string so that a failure prints both paths.
  EXPECT_EQ(PlatformSettingsFile().toStdString(),
            QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(name).toStdString());
}

}  // namespace
}  // namespace velmora::testing
