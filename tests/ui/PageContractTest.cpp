#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "UiFixture.h"
#include "character/CharacterPage.h"
#include "session/SessionStore.h"
#include "ui/UndoHistory.h"

namespace velmora::testing {
namespace {

// A page made for the test, joining the window through the page contract alone: a counter
// that a button raises, remembered between runs, one step back per click, and a count of the
// character changes it was told of.
class CounterPage : public Page {
 public:
  static constexpr NumberSetting kValue{"Counter/Value", 0, 99};

  CounterPage() {
    btnRaise = new QPushButton(QStringLiteral("Ещё"), this);
    btnRaise->setObjectName("btnRaise");
    btnUndo = new QPushButton(QStringLiteral("Отменить"), this);
    btnRedo = new QPushButton(QStringLiteral("Повторить"), this);
    AttachUndoButtons(btnUndo, btnRedo);
    connect(btnRaise, &QPushButton::clicked, this, [this] {
      const int before = Value;
      Value = before + 1;
      History().Push<int>([this](const int& value) { Value = value; }, [this] { Reveal(); }, before,
                          Value, QStringLiteral("Счёт"));
    });
  }

  void RestoreSession(const SessionStore& store) override {
    if (const auto value = store.Read(kValue)) Value = static_cast<int>(*value);
  }
  void SaveSession(SessionStore& store) const override { store.Write(kValue, Value); }
  void CurrentCharacterChanged() override { ++CharacterChanges; }

  static PageEntry Entry() {
    return {90, "pgCounter", "Счётчик", [](const PageContext&) { return new CounterPage; }};
  }

  int Value = 0;
  int CharacterChanges = 0;
  QPushButton* btnRaise;
  QPushButton* btnUndo;
  QPushButton* btnRedo;
};

class PageContract : public UiTest {
 protected:
  PageContract() { pages.push_back(CounterPage::Entry()); }

  CounterPage& Counter() {
    auto* page = dynamic_cast<CounterPage*>(frmMain->PageNamed(u"pgCounter"));
    EXPECT_NE(page, nullptr);
    return *page;
  }
  void Press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
  }
  void Restart() {
    frmLoad.reset();
    frmMain.reset();
    ReleaseTables(Db());
    StartProgram();
  }
};

// A registered page gets its tab after the program's own, its Ctrl+9, the character
// notifications, its remembered value and its steps in the window's one history.
TEST_F(PageContract, ARegisteredPageGetsItsTabKeySessionAndUndoStep) {
  StartProgram();
  frmMain->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain.get()));
  ASSERT_EQ(frmMain->pg->count(), 9);
  EXPECT_EQ(frmMain->pg->tabText(8), QStringLiteral("Счётчик"));
  EXPECT_EQ(frmMain->pg->tabToolTip(8), QStringLiteral("Счётчик (Ctrl+9)"));
  EXPECT_EQ(frmMain->pg->widget(8), &Counter());

  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_9, Qt::ControlModifier));
  EXPECT_EQ(frmMain->pg->currentWidget(), &Counter());
  QTest::mouseClick(Counter().btnRaise, Qt::LeftButton);
  QTest::mouseClick(Counter().btnRaise, Qt::LeftButton);
  EXPECT_EQ(Counter().Value, 2);
  EXPECT_EQ(Counter().btnUndo->toolTip(), QStringLiteral("Отменить: Счёт (Ctrl+Z)"));

  // Ctrl+Z from another page takes the step back and shows the page it was made on.
  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_1, Qt::ControlModifier));
  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Z, Qt::ControlModifier));
  EXPECT_EQ(Counter().Value, 1);
  EXPECT_EQ(frmMain->pg->currentWidget(), &Counter());
  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Y, Qt::ControlModifier));
  EXPECT_EQ(Counter().Value, 2);
  // The character page's buttons act on the same history.
  auto& characters = *frmMain->PageOf<CharacterPage>();
  EXPECT_EQ(characters.btnUndo->toolTip(), QStringLiteral("Отменить: Счёт (Ctrl+Z)"));

  const int told = Counter().CharacterChanges;
  characters.edCharLevel->setValue(characters.edCharLevel->value() + 1);
  EXPECT_EQ(Counter().CharacterChanges, told + 1);

  frmMain->close();
  Restart();
  EXPECT_EQ(Counter().Value, 2);
  // The history starts afresh at the start.
  EXPECT_FALSE(frmMain->History().Stack()->canUndo());
}

}  // namespace
}  // namespace velmora::testing
