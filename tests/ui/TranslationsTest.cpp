/*
 * Checks that switching the interface language with UseLanguage also switches texts Qt draws
 * itself, such as standard dialog buttons and file dialog titles. It also checks that
 * LanguageOfLocaleName turns locale names into Russian or English. The button test ends in Russian
 * again because the test runner sets Russian for every other test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "ui/Translations.h"

namespace velmora::testing {
namespace {

// Qt's standard buttons and file chooser follow the interface's language.
TEST(QtTranslations, StandardButtonsFollowTheLanguage) {
  // ASSERT stops the test if the language cannot be set, so the text checks below never run in the
  // wrong language.
  ASSERT_TRUE(UseLanguage(Language::Russian));
  {
    // Each block builds its own button box after the switch, and the block's scope destroys it
    // before the next switch.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"),
              QStringLiteral("Сохранить как"));
  }
  ASSERT_TRUE(UseLanguage(Language::English));
  {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
  }
  // Switches back so that the tests run after this one see the Russian interface the runner set
  // up.
  ASSERT_TRUE(UseLanguage(Language::Russian));
}

// English wherever a language other than Russian is set; Russian for Russian and wherever
// none is.
TEST(QtTranslations, LanguageOfTheLocale) {
  const struct {
    const char* locale;
    Language language;
  } cases[] = {
      {"ru_RU.UTF-8", Language::Russian},
      {"ru_UA", Language::Russian},
      {"C", Language::Russian},
      {"C.UTF-8", Language::Russian},
      {"POSIX", Language::Russian},
      {"", Language::Russian},
      {"en_US.UTF-8", Language::English},
      {"de_DE", Language::English},
      {"fr_FR.UTF-8@euro", Language::English},
      {"uk_UA.UTF-8", Language::English},
  };
  // Streaming the locale name names the failing case in the output. The empty name and the C and
  // POSIX locales count as Russian; any other language counts as English, Ukrainian included.
  for (const auto& c : cases)
    EXPECT_EQ(LanguageOfLocaleName(QString::fromLatin1(c.locale)), c.language) << c.locale;
}

}  // namespace
}  // namespace velmora::testing
