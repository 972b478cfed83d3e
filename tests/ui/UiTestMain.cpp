#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "tests/support/OffscreenFonts.h"
#include "ui/Translations.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  velmora::testing::UseSystemFontsOffscreen();
  // The program started by a test, or made with the default settings file, never reads or
  // writes the settings of the user who runs the tests.
  QTemporaryDir config;
  if (!config.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
#ifdef _WIN32
  // Windows keeps them in the user's application data, which no environment variable moves.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
#endif
  // The tests read the interface in Russian, its own language, whatever the machine's locale;
  // a test of another language switches to it and back.
  qputenv("VELMORA_LANGUAGE", "ru");
  QApplication app(argc, argv);
  velmora::UseLanguage(velmora::Language::Russian);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
