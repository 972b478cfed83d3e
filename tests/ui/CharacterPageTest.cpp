/*
 * Tests the character page on its own, over a roster read from the test's data folder with
 * CharactersFile as at start and written back with it as at close. The fixture first makes the
 * page (MakePage) and then prepares it (StartPage). It drives the page as a user would: typing
 * into spin boxes key by key, choosing combo items and clicking rows by emitting the signals a
 * user's action would. ExpectStats checks the fields and the roster's current record together.
 * Test data goes into VM-Chars.dat as raw EncodeCharacter records of 150 bytes each.
 * CharacterUndoTest takes full snapshots of the page to check that each change is exactly one undo
 * step and that Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z restore those snapshots exactly.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "PageFixture.h"
#include "character/CharacterCode.h"
#include "character/CharacterPage.h"
#include "character/CharacterRecord.h"
#include "character/CharactersFile.h"
#include "ui/Artwork.h"

namespace velmora::testing {
namespace {

// The page on its own, on the roster read from the test's data folder, as the program reads
// it at start.
class CharacterPageTest : public PageTest {
 protected:
  CharacterPage& Page() { return *page_; }

  // Reads the roster and makes the page, not yet prepared.
  void MakePage() {
    // The old page is released before the roster it was built on is read into again.
    page_.reset();
    const auto read = CharactersFile(DataFolder()).Read(chars);
    ASSERT_TRUE(read.has_value()) << read.error().Message;
    page_ = std::make_unique<CharacterPage>(chars, db, pictures.imgCharClas, messages);
    // The page is shown before it is prepared, so a test can see what it displays before
    // PrepareCharacterPage runs.
    page_->show();
  }
  // Makes the page and prepares it, as the loading sequence does.
  void StartPage() {
    MakePage();
    page_->PrepareCharacterPage();
  }
  // What the program does with the roster at close.
  void SaveRoster() {
    const auto saved = CharactersFile(DataFolder()).Write(chars);
    ASSERT_TRUE(saved.has_value()) << saved.error().Message;
  }

  Roster chars;

  // A snapshot of what the page displays: level and stats as spin-box values, everything else as
  // the texts of labels and combos.
  struct Shown {
    QString name, cls;
    int level, str, intl, dex;
    QString sword, magic, free, hp, mp, attack, magicValue, defense, hitRate, defenseRate;
  };
  Shown Read() {
    CharacterPage& p = Page();
    return {p.labCharName->text(),
            p.cmbCharClas->currentText(),
            p.edCharLevel->value(),
            p.edCharSTR->value(),
            p.edCharINT->value(),
            p.edCharDEX->value(),
            p.cmbCharSkill1->currentText(),
            p.cmbCharSkill2->currentText(),
            p.labCharFree->text(),
            p.labCharHP->text(),
            p.labCharMP->text(),
            p.labCharAttack->text(),
            p.labCharMagic->text(),
            p.labCharDefense->text(),
            p.labCharHRate->text(),
            p.labCharDRate->text()};
  }
  // The spin boxes and the current record must agree, so a field that moved without updating the
  // data, or the reverse, fails. Free points are compared as the text the label shows.
  void ExpectStats(int str, int intl, int dex, const QString& free) {
    const Shown s = Read();
    EXPECT_EQ(s.str, str);
    EXPECT_EQ(s.intl, intl);
    EXPECT_EQ(s.dex, dex);
    EXPECT_EQ(s.free, free);
    const CharacterType& c = chars.Current();
    EXPECT_EQ(c.STR, str);
    EXPECT_EQ(c.INT, intl);
    EXPECT_EQ(c.DEX, dex);
    EXPECT_EQ(QString::number(c.FreePoints), free);
  }
  // Types into a spin edit as a user would: select all, then one keystroke at a time.
  void Type(QSpinBox* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // Types and finishes the edit with Enter.
  void Enter(QSpinBox* field, const QString& text) {
    Type(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it is
  // emitted by hand to reach the page's handler.
  void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // setCurrentItem does not emit itemClicked either, so the click the page reacts to is emitted
  // explicitly.
  void ClickRow(int row) {
    QTreeWidget* list = Page().listChar;
    list->setCurrentItem(list->topLevelItem(row));
    emit list->itemClicked(list->topLevelItem(row), 0);
  }
  void WriteCharacters(const std::vector<CharacterType>& characters) {
    // QFile's WriteOnly truncates, so an empty vector leaves an empty file, and records follow one
    // another without any header.
    QFile file(DataFile("VM-Chars.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const CharacterType& c : characters) {
      const CharacterBytes bytes = EncodeCharacter(c);
      file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
  }
  QByteArray FileBytes() {
    QFile file(DataFile("VM-Chars.dat"));
    // Yields an empty array when the file cannot be opened, for example after a save deleted it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // HP, MP and free points are set to values the page would not compute itself, so a test can tell
  // stored values from recomputed ones.
  static CharacterType Character(const char* name, std::uint8_t cls, std::uint8_t level) {
    CharacterType c = DefaultCharacter();
    c.SetName(name);
    c.Class = cls;
    c.Level = level;
    c.STR = 40;
    c.INT = 5;
    c.DEX = 9;
    c.HP = 321;
    c.MP = 123;
    c.FreePoints = 7;  // stored, not recomputed
    return c;
  }

 private:
  std::unique_ptr<CharacterPage> page_;
};

TEST_F(CharacterPageTest, ShowsQuestionMarksUntilPreparedThenTheDefaultWarrior) {
  MakePage();
  // Before preparation the derived values show "?" rather than numbers.
  EXPECT_EQ(Page().labCharHP->text(), "?");
  EXPECT_EQ(Page().labCharAttack->text(), "?");
  Page().PrepareCharacterPage();
  const Shown s = Read();
  EXPECT_EQ(s.name, "Player");
  EXPECT_EQ(Page().edCharName->text(), "Player");
  EXPECT_EQ(s.cls, "Warrior");
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.sword, "Novice");
  EXPECT_EQ(s.magic, "Novice");
  ExpectStats(24, 3, 8, "0");
  EXPECT_EQ(s.hp, "50");
  EXPECT_EQ(s.mp, "20");
  EXPECT_EQ((QStringList{s.attack, s.magicValue, s.defense, s.hitRate, s.defenseRate}),
            (QStringList{"11", "5", "4", "24", "13"}));
  EXPECT_EQ(Page().listChar->topLevelItemCount(), 0);
  EXPECT_TRUE(Page().labWarning->isVisible());
  EXPECT_EQ(Page().labWarning->text(), QStringLiteral("ХАРАКТЕРИСТИКЕ ЗАНИЖЕНЫ"));
  // The asserted geometries pin the page's layout, so moving a control fails here.
  EXPECT_EQ(Page().labWarning->geometry(), QRect(8, 388, 201, 16));
  EXPECT_EQ(Page().edCharSTR->geometry(), QRect(80, 184, 65, 22));
  EXPECT_EQ(Page().frUpgrade->geometry(), QRect(468, 88, 125, 465));
  // The Warrior emblem sits in the header's socket.
  const QImage header = Page().pbChar->pixmap().toImage();
  // The header's pixel (27,27) equals the emblem's pixel (28,28), so the emblem is drawn one pixel
  // up and left of the header's origin.
  EXPECT_EQ(header.pixel(27, 27), ClassEmblem(1).pixel(28, 28));
}

TEST_F(CharacterPageTest, StatEditsKeepTheStatsWithinTheBudget) {
  // The default warrior's budget is 24 + 3 + 8 = 35. Every expected triple below adds up to 35.
  StartPage();
  Enter(Page().edCharSTR, "30");
  ExpectStats(26, 3, 6, "0");
  QTest::mouseClick(Page().btnCharReset, Qt::LeftButton);
  Page().edCharSTR->setValue(25);
  ExpectStats(25, 3, 7, "0");
  // STR can take no more than 35 - 3 = 32, which leaves DEX at 0.
  Page().edCharSTR->setValue(9999);
  ExpectStats(32, 3, 0, "0");
  Page().edCharDEX->setValue(5000);  // the rest beyond STR and INT never wraps
  ExpectStats(32, 3, 0, "0");
}

TEST_F(CharacterPageTest, LevelResetAndRanks) {
  StartPage();
  // Nine levels above 1 give 45 free points once the reset spreads the stats back to the class
  // defaults.
  Enter(Page().edCharLevel, "10");
  QTest::mouseClick(Page().btnCharReset, Qt::LeftButton);
  ExpectStats(24, 3, 8, "45");
  // STR 50 uses 26 of the 45, leaving 19.
  Page().edCharSTR->setValue(50);
  ExpectStats(50, 3, 8, "19");
  EXPECT_EQ(Read().attack, "19");
  Page().edCharLevel->setValue(11);  // one level more: five free points, nothing else
  ExpectStats(50, 3, 8, "24");
  EXPECT_EQ(Read().hp, "77");
  // Level 5's budget is 35 + 4 × 5 = 55. The 24 free points go, and STR and DEX give up 4 and 2
  // more: 46 + 3 + 6 = 55.
  Page().edCharLevel->setValue(5);
  ExpectStats(46, 3, 6, "0");

  Choose(Page().cmbCharSkill1, 1);  // "Apprentice": only the rank changes until the reset
  EXPECT_EQ(chars.Current().SwordRank, 2);
  EXPECT_EQ(chars.Current().SlotCount[1], 4);
  ExpectStats(46, 3, 6, "0");
  QTest::mouseClick(Page().btnCharReset, Qt::LeftButton);
  ExpectStats(28, 3, 12, "20");
  EXPECT_EQ(Read().hp, "82");  // 50 + 4 x 3 + 20
  EXPECT_EQ(Read().mp, "34");  // 20 + 4 + 10
}

TEST_F(CharacterPageTest, ClassAppliesOnResetAndNameFollowsEveryKeystroke) {
  StartPage();
  // Combo index 2 is stored as class 3, and the stats stay as they are until the reset.
  Choose(Page().cmbCharClas, 2);  // Wizard
  EXPECT_EQ(chars.Current().Class, 3);
  ExpectStats(24, 3, 8, "0");
  EXPECT_EQ(Read().hp, "50");
  QTest::mouseClick(Page().btnCharReset, Qt::LeftButton);
  // After the reset the Wizard's spread is 3 + 26 + 6, the same budget of 35 with a lower HP.
  ExpectStats(3, 26, 6, "0");
  EXPECT_EQ(Read().hp, "40");
  const QImage header = Page().pbChar->pixmap().toImage();
  EXPECT_EQ(header.pixel(27, 27), ClassEmblem(3).pixel(28, 28));

  Page().edCharName->clear();
  for (const QChar letter : QStringLiteral("Ёжик"))  // Cyrillic keystrokes, one by one
    QTest::sendKeyEvent(QTest::Click, Page().edCharName, Qt::Key_A, letter, Qt::NoModifier);
  EXPECT_EQ(Page().labCharName->text(), QStringLiteral("Ёжик"));
  EXPECT_EQ(chars.Current().GetName(), "Ёжик");
  // Thirty more keystrokes stop at 20 characters, and the record's first name byte equals that 20.
  QTest::keyClicks(Page().edCharName, QString(30, 'x'));
  EXPECT_EQ(Page().edCharName->text().size(), 20);
  EXPECT_EQ(chars.Current().Name[0], 20);
}

TEST_F(CharacterPageTest, RosterAddSaveDeleteAndTheFileBetweenRuns) {
  StartPage();
  QTest::mouseClick(Page().btnCharChange, Qt::LeftButton);  // no row selected: nothing
  QTest::mouseClick(Page().btnCharDel, Qt::LeftButton);
  for (const char* name : {"A", "B", "C"}) {
    Page().edCharName->setText(name);
    // Adding appends a row but selects none, as the next check shows.
    QTest::mouseClick(Page().btnCharAdd, Qt::LeftButton);
  }
  ASSERT_EQ(Page().listChar->topLevelItemCount(), 3);
  EXPECT_EQ(Page().listChar->selectedItems().size(), 0);

  ClickRow(0);
  Page().edCharName->setText("Renamed");
  Page().edCharLevel->setValue(7);
  QTest::mouseClick(Page().btnCharChange, Qt::LeftButton);
  EXPECT_EQ(Page().listChar->topLevelItem(0)->text(2), "Renamed");  // the saved name shows
  // Column 1 holds the level and column 2 the name.
  EXPECT_EQ(Page().listChar->topLevelItem(0)->text(1), "7");

  ClickRow(1);
  QTest::mouseClick(Page().btnCharDel, Qt::LeftButton);
  ASSERT_EQ(Page().listChar->topLevelItemCount(), 2);
  EXPECT_EQ(Page().listChar->topLevelItem(1)->text(2), "C");
  EXPECT_EQ(Read().name, "Renamed");  // row 0 loaded again
  EXPECT_EQ(Read().level, 7);

  SaveRoster();
  // Two records of 150 bytes each, with no error box.
  EXPECT_EQ(FileBytes().size(), 300);
  EXPECT_TRUE(messages.boxes.empty());

  // A fresh roster and page re-read the file just written, as a second run of the program would.
  chars = Roster();
  StartPage();
  ASSERT_EQ(Page().listChar->topLevelItemCount(), 2);
  EXPECT_EQ(Page().listChar->topLevelItem(0)->text(2), "Renamed");
  EXPECT_EQ(Read().name, "Renamed");
}

TEST_F(CharacterPageTest, ASavedCharacterKeepsItsStoredValues) {
  CharacterType saved = Character("Хранитель", 5, 40);
  saved.SwordRank = 3;
  saved.MagicRank = 2;
  // Rank values stored in the file are shown by name, and nothing is recomputed on load.
  WriteCharacters({saved});
  StartPage();
  const Shown s = Read();
  EXPECT_EQ(s.name, QStringLiteral("Хранитель"));
  EXPECT_EQ(s.cls, "Force Shielder");
  EXPECT_EQ(s.level, 40);
  EXPECT_EQ(s.sword, "Regular");
  EXPECT_EQ(s.magic, "Apprentice");
  ExpectStats(40, 5, 9, "7");
  EXPECT_EQ(s.hp, "321");
  EXPECT_EQ(s.mp, "123");
  SaveRoster();
  // Saving untouched data writes back exactly the bytes it was loaded from.
  EXPECT_EQ(FileBytes(),
            QByteArray(reinterpret_cast<const char*>(EncodeCharacter(saved).data()), 150));
}

TEST_F(CharacterPageTest, DamagedRecordsAreShownSafelyAndKeptAsTheyAre) {
  // The class, level, ranks and name length are all out of range, and the second record is all
  // zero bytes.
  CharacterType damaged = Character("Broken", 200, 0);
  damaged.SwordRank = 0;
  damaged.MagicRank = 11;
  damaged.Name[0] = 255;
  CharacterType zero{};  // a record of zero bytes
  WriteCharacters({damaged, zero});
  const QByteArray before = FileBytes();
  StartPage();
  EXPECT_TRUE(messages.boxes.empty());
  const Shown s = Read();
  // Out-of-range values are shown as valid ones (class 200 as Force Blader, level 0 as 1, ranks 0
  // and 11 as Novice and Transcender), but the file is saved back byte for byte, so the shown
  // values never replace the stored ones.
  EXPECT_EQ(s.cls, "Force Blader");
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.sword, "Novice");
  EXPECT_EQ(s.magic, "Transcender");
  EXPECT_EQ(Page().listChar->topLevelItem(0)->text(1), "1");
  ClickRow(1);
  EXPECT_EQ(Read().cls, "Warrior");
  SaveRoster();
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(CharacterPageTest, TheRosterHoldsAtMost255Characters) {
  StartPage();
  // btnCharAddClick is called directly to skip 255 mouse clicks, and none of the additions raises
  // a box.
  for (int i = 0; i < 255; ++i) Page().btnCharAddClick();
  EXPECT_TRUE(messages.boxes.empty());
  // The 256th add is refused with one box naming the limit, and the list stays at 255 rows.
  Page().btnCharAddClick();
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes[0].text.contains("255"));
  EXPECT_EQ(Page().listChar->topLevelItemCount(), 255);
  SaveRoster();
  EXPECT_EQ(FileBytes().size(), 255 * 150);
}

TEST_F(CharacterPageTest, NoSavedCharacterDeletesTheFileAtClose) {
  // An empty file loads as an empty roster, and saving an empty roster removes the file.
  WriteCharacters({});
  StartPage();
  EXPECT_EQ(Page().listChar->topLevelItemCount(), 0);
  SaveRoster();
  EXPECT_FALSE(QFile::exists(DataFile("VM-Chars.dat")));
}

TEST_F(CharacterPageTest, RetypingTheLevelKeepsTheDistribution) {
  CharacterType hero = Character("Hero", 1, 100);
  hero.STR = 300;
  hero.INT = 3;
  hero.DEX = 200;
  // 300 + 3 + 200 + 27 = 530.
  hero.FreePoints = 27;  // budget 530
  WriteCharacters({hero});
  StartPage();
  // The window must be active for the focus-leaving finish to deliver its focus events.
  Page().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Page()));

  const struct {
    const char* how;
    std::function<void(QSpinBox*)> finish;
  } finishes[] = {
      {"Enter", [](QSpinBox* field) { QTest::keyClick(field, Qt::Key_Return); }},
      {"focus leaving", [this](QSpinBox*) { Page().edCharName->setFocus(); }},
  };
  for (const auto& f : finishes) {
    SCOPED_TRACE(f.how);
    // Row 0 is reloaded each round, and since the edit was never saved to the roster, it comes
    // back at level 100.
    ClickRow(0);
    ASSERT_EQ(Read().level, 100);
    Type(Page().edCharLevel, "120");  // "1" and "12" on the way
    // The partial values 1 and 12 change nothing: the level applies only when the edit is
    // finished.
    EXPECT_EQ(chars.Current().Level, 100);
    ExpectStats(300, 3, 200, "27");
    f.finish(Page().edCharLevel);
    EXPECT_EQ(chars.Current().Level, 120);
    // Twenty levels more add 20 × 5 = 100 free points, 27 + 100 = 127, while the stats keep their
    // distribution.
    ExpectStats(300, 3, 200, "127");
  }

  // A stat counts when its edit is finished too; the arrows count at once.
  Type(Page().edCharDEX, "5000");
  ExpectStats(300, 3, 200, "127");
  QTest::keyClick(Page().edCharDEX, Qt::Key_Return);
  // The typed 5000 is cut so the three stats use the whole budget of 530 + 100 = 630.
  EXPECT_EQ(Read().dex + Read().str + Read().intl, 630);
  ClickRow(0);
  QTest::keyClick(Page().edCharLevel, Qt::Key_Up);
  EXPECT_EQ(chars.Current().Level, 101);
  // An arrow press applies at once: one level over the reloaded 100 adds 5 free points to 27.
  ExpectStats(300, 3, 200, "32");
}

TEST_F(CharacterPageTest, StatFieldsShowTheStatsBeforeSkillEffects) {
  StartPage();
  SkillType& skill = db.Skills.Row(1);
  // The effect adds 10 plus 1 per skill level to STR. At level 2 that is 12, so the record's STR
  // is 24 + 12 = 36.
  skill.EffectKind[1] = 6;  // STR
  skill.EffectBase[1] = 10;
  skill.EffectPerLevel[1] = 1;
  CharacterType& c = chars.Current();
  c.SkillNo[1][1] = 1;
  c.SkillLevel[1][1] = 2;
  Page().ShowCharacter();

  // The field still shows 24, the stat before the effect.
  EXPECT_EQ(Page().edCharSTR->value(), 24);
  EXPECT_EQ(c.STR, 36);
  EXPECT_EQ(Read().attack, "11");  // the derived values come before the effects as well
}

TEST_F(CharacterPageTest, RosterListColumnsHaveTheirWidths) {
  StartPage();
  QTreeWidget* list = Page().listChar;
  const int widths[] = {20, 30, 160};
  for (int column = 0; column < 3; ++column) EXPECT_EQ(list->columnWidth(column), widths[column]);
}

TEST_F(CharacterPageTest, ControlsWithoutCaptionsHaveRussianNames) {
  StartPage();
  CharacterPage& p = Page();
  const struct {
    QWidget* control;
    const char* name;
  } named[] = {
      {p.pbChar, "Шапка персонажа"}, {p.listChar, "Список персонажей"},
      {p.edCharName, "Имя"},         {p.cmbCharClas, "Класс"},
      {p.edCharLevel, "Уровень"},    {p.edCharSTR, "STR"},
      {p.edCharINT, "INT"},          {p.edCharDEX, "DEX"},
      {p.cmbCharSkill1, "Sword"},    {p.cmbCharSkill2, "Magic"},
  };
  for (const auto& n : named)
    EXPECT_EQ(n.control->accessibleName(), QString::fromUtf8(n.name)) << n.name;
}

// What a step back or forward puts back: every record of the roster, the fields, the values
// shown and the list.
struct PageState {
  std::vector<CharacterBytes> Roster;
  CharacterView::Fields Fields;
  QStringList Shown;
  QStringList List;
  friend bool operator==(const PageState&, const PageState&) = default;
};

class CharacterUndoTest : public CharacterPageTest {
 protected:
  void SetUp() override {
    CharacterPageTest::SetUp();
    // Two saved characters give the roster rows to click, delete and bring back.
    WriteCharacters({Character("Anna", 2, 30), Character("Boris", 5, 60)});
    StartPage();
    Page().activateWindow();
    // Keyboard shortcuts and focus changes need the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Page()));
  }
  PageState State() {
    PageState state;
    for (const CharacterType& c : chars.Chars()) state.Roster.push_back(EncodeCharacter(c));
    state.Fields = Page().View().Inputs();
    const Shown s = Read();
    state.Shown = {s.name,
                   s.cls,
                   QString::number(s.level),
                   QString::number(s.str),
                   QString::number(s.intl),
                   QString::number(s.dex),
                   s.sword,
                   s.magic,
                   s.free,
                   s.hp,
                   s.mp,
                   s.attack};
    // Each row is recorded as "level name".
    for (int row = 0; row < Page().listChar->topLevelItemCount(); ++row)
      state.List << Page().listChar->topLevelItem(row)->text(1) + " " +
                        Page().listChar->topLevelItem(row)->text(2);
    return state;
  }
  // The keys where the keyboard is, as the user presses them.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Keys go to whatever widget has focus, or to the page if none does, so a shortcut is handled
    // wherever a user's press would land.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &Page(), key, modifiers);
  }
  // The history's index grows by one with each step taken and falls by one with each step back.
  int Steps() { return Page().UndoSteps()->index(); }
};

struct UndoCase {
  const char* what;
  std::function<void()> before;  // sets the scene; not the step tested
  std::function<void()> change;
};

// Every change of the current character and of the roster is one step: Ctrl+Z puts back
// exactly what was there, Ctrl+Y and Ctrl+Shift+Z the change again.
TEST_F(CharacterUndoTest, EveryChangeIsOneStepBackAndForward) {
  const auto none = [] {};
  const UndoCase cases[] = {
      {"a name typed", none,
       [this] {
         Page().edCharName->setFocus();
         Page().edCharName->selectAll();
         QTest::keyClicks(Page().edCharName, "Clone");
       }},
      {"the class", none, [this] { Choose(Page().cmbCharClas, 3); }},
      {"a rank", none, [this] { Choose(Page().cmbCharSkill2, 4); }},
      {"the level", none, [this] { Enter(Page().edCharLevel, "77"); }},
      {"a stat", none, [this] { Enter(Page().edCharSTR, "45"); }},
      {"сброс", [this] { Enter(Page().edCharSTR, "45"); },
       [this] { QTest::mouseClick(Page().btnCharReset, Qt::LeftButton); }},
      {"a row loaded over unsaved changes", [this] { Enter(Page().edCharLevel, "99"); },
       [this] { ClickRow(1); }},
      {"Добавить", none, [this] { QTest::mouseClick(Page().btnCharAdd, Qt::LeftButton); }},
      {"Сохранить over a row",
       [this] {
         ClickRow(1);
         Enter(Page().edCharLevel, "88");
       },
       [this] { QTest::mouseClick(Page().btnCharChange, Qt::LeftButton); }},
      {"Удалить", [this] { ClickRow(1); },
       [this] { QTest::mouseClick(Page().btnCharDel, Qt::LeftButton); }},
      {"a pasted code",
       [this] {
         QGuiApplication::clipboard()->setText(
             QString::fromStdString(CharacterCode(Character("Vera", 6, 140))));
       },
       [this] { QTest::mouseClick(Page().btnPasteCode, Qt::LeftButton); }},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The scene is set before the snapshot and the step count are taken, so it is not counted as
    // the step under test.
    c.before();
    const PageState before = State();
    const int steps = Steps();
    c.change();
    const PageState after = State();
    ASSERT_NE(after, before);
    EXPECT_EQ(Steps(), steps + 1) << "one step";
    EXPECT_TRUE(Page().btnUndo->isEnabled());
    // Moving the focus to the list finishes any pending field edit before the keys are pressed.
    Page().listChar->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(Page().btnRedo->isEnabled());
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(State(), after);
    Press(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is the second redo key: the step is undone and then redone through it.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(State(), after);
  }
  // No case, do or undo, raises a message box.
  EXPECT_TRUE(messages.boxes.empty());
}

// A change after a step back drops the steps forward; the roster written at close is the one
// on the screen: a deleted row brought back is in the file.
TEST_F(CharacterUndoTest, AChangeAfterUndoDropsRedoAndTheFileHoldsWhatIsShown) {
  ClickRow(0);
  QTest::mouseClick(Page().btnCharDel, Qt::LeftButton);
  ASSERT_EQ(chars.SavedCount(), 1u);
  // Undo brings Anna back into the roster, and redo becomes available.
  QTest::mouseClick(Page().btnUndo, Qt::LeftButton);
  ASSERT_EQ(chars.SavedCount(), 2u);
  EXPECT_EQ(chars.Saved(0).GetName(), "Anna");
  EXPECT_TRUE(Page().btnRedo->isEnabled());
  // A new edit after the undo discards the redo step.
  Enter(Page().edCharLevel, "12");
  EXPECT_FALSE(Page().btnRedo->isEnabled());
  EXPECT_FALSE(Page().UndoSteps()->canRedo());
  SaveRoster();
  ASSERT_EQ(FileBytes().size(), 300);
  const CharacterBytes anna = EncodeCharacter(chars.Saved(0));
  // The file holds both records, and the first one is Anna as the roster now has her.
  EXPECT_EQ(FileBytes().left(150), QByteArray(reinterpret_cast<const char*>(anna.data()), 150));
}

// Typing on in one field is one step; the same field edited again after the focus left it is
// a step of its own, so Ctrl+Z takes back only the second edit.
TEST_F(CharacterUndoTest, TwoSeparateEditsOfAFieldAreTwoSteps) {
  const int steps = Steps();
  Enter(Page().edCharSTR, "45");
  // No focus change between the two edits, so they merge into one step.
  Enter(Page().edCharSTR, "46");
  EXPECT_EQ(Steps(), steps + 1) << "one edit of the field";
  Page().listChar->setFocus();
  Enter(Page().edCharSTR, "50");
  EXPECT_EQ(Steps(), steps + 2);
  Page().listChar->setFocus();
  Press(Qt::Key_Z, Qt::ControlModifier);
  // The first Ctrl+Z takes back only the edit made after the focus left.
  EXPECT_EQ(Page().edCharSTR->value(), 46);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(Page().edCharSTR->value(), 46);
  EXPECT_EQ(Steps(), steps);
}

// Ctrl+Z in the name field steps the page back, not only the field's text; the buttons' hints
// name the keys.
TEST_F(CharacterUndoTest, CtrlZInAFieldStepsThePageBack) {
  const PageState before = State();
  Page().edCharName->setFocus();
  Page().edCharName->selectAll();
  QTest::keyClicks(Page().edCharName, "Clone");
  Enter(Page().edCharSTR, "45");
  // Starting from a fresh history, the name typing and the STR edit are two steps.
  EXPECT_EQ(Steps(), 2);
  Page().edCharName->setFocus();
  Press(Qt::Key_Z, Qt::ControlModifier);
  // Both presses land in the name field, yet they undo both page steps, including the STR edit.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(State(), before);
  EXPECT_EQ(Page().edCharName->text(), before.Fields.Name.c_str());
  EXPECT_TRUE(Page().btnUndo->toolTip().contains("Ctrl+Z"));
  EXPECT_TRUE(Page().btnRedo->toolTip().contains("Ctrl+Y"));
  EXPECT_TRUE(Page().btnRedo->toolTip().contains("Ctrl+Shift+Z"));
  EXPECT_EQ(Page().btnUndo->accessibleName(), QStringLiteral("Отменить"));
}

}  // namespace
}  // namespace velmora::testing
