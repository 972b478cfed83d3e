/*
 * Tests the language choice on the information page within the whole program. The fixture picks a
 * language through the combo box as a player would, flushes the posted language-change events so
 * every widget has retranslated before the checks, and can restart the program to show that the
 * choice is read back on the next start. Tear-down puts Russian back, because the choice outlives
 * the program and later tests expect Russian.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QTabWidget>

#include "UiFixture.h"
#include "info/InfoPage.h"
#include "ui/Translations.h"

namespace velmora::testing {
namespace {

class LanguageChoice : public UiTest {
 protected:
  // The base tear-down runs first; then Russian is chosen and its posted change events are
  // delivered, so the remembered language is Russian again for the next test.
  void TearDown() override {
    UiTest::TearDown();
    UseLanguage(Language::Russian);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  // Closes the running window and drops both windows and the loaded tables before starting again,
  // so the new start reads the stored language afresh.
  void Restart() {
    frmMain->close();
    frmLoad.reset();
    frmMain.reset();
    ReleaseTables(Db());
    StartProgram();
  }
  InfoPage& Info() { return *frmMain->PageOf<InfoPage>(); }
  // Picks a language in the list as the player does.
  void Choose(Language language) {
    QComboBox& list = *Info().cmbLanguage;
    const int index = list.findData(static_cast<int>(language));
    // Setting the index alone does not emit activated, which is what a player's choice emits, so
    // the signal is emitted by hand; findData gives -1 if the language is not listed.
    list.setCurrentIndex(index);
    emit list.activated(index);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  QString Tabs() {
    QStringList tabs;
    for (int tab = 0; tab < frmMain->pg->count(); ++tab) tabs << frmMain->pg->tabText(tab);
    return tabs.join(u'|');
  }
  // A button box made on the spot takes its Cancel text from Qt's own translation, so the result
  // shows that Qt's translator switched together with the program's.
  static QString CancelButton() {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
  }
};

// "Язык" on the information page switches the whole window at once, Qt's own dialogs with it,
// and the next start speaks the chosen language; choosing Russian again brings all back.
TEST_F(LanguageChoice, SwitchesEveryPageAtOnceAndIsRemembered) {
  UseSampleData();
  StartProgram();
  const QString russian =
      QStringLiteral("Персонаж|Экипировка|?|?|Квесты|Монстры|Информация|Комплект");
  const QString english = QStringLiteral("Character|Equipment|?|?|Quests|Monsters|Info|Loadout");
  ASSERT_EQ(Tabs(), russian);
  EXPECT_EQ(Info().cmbLanguage->currentText(), QStringLiteral("Русский"));
  EXPECT_EQ(Info().labLanguage->text(), QStringLiteral("Язык"));
  // The accessible name is given in both languages at once, so it stays the same after a switch.
  EXPECT_EQ(Info().cmbLanguage->accessibleName(), QStringLiteral("Язык / Language"));

  Choose(Language::English);
  EXPECT_EQ(Tabs(), english);
  EXPECT_EQ(Info().btnSite->text(), QStringLiteral("Official site"));
  EXPECT_EQ(Info().labLanguage->text(), QStringLiteral("Language"));
  EXPECT_EQ(Info().cmbLanguage->accessibleName(), QStringLiteral("Язык / Language"));
  EXPECT_EQ(frmMain->pg->accessibleName(), QStringLiteral("Pages"));
  EXPECT_EQ(CancelButton(), QStringLiteral("Cancel"));

  Restart();
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(Tabs(), english);
  EXPECT_EQ(Info().cmbLanguage->currentText(), QStringLiteral("English"));

  Choose(Language::Russian);
  EXPECT_EQ(Tabs(), russian);
  EXPECT_EQ(Info().btnSite->text(), QStringLiteral("Официальный сайт"));
  EXPECT_EQ(CancelButton(), QStringLiteral("Отмена"));
  Restart();
  EXPECT_EQ(Tabs(), russian);
}

}  // namespace
}  // namespace velmora::testing
