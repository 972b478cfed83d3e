#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "ui/ProgramTitle.h"
#include "gamedb/GameDatabase.h"
#include "tests/fakes/MessageRecorder.h"

namespace velmora::testing {

// Runs each test in an empty temporary folder (the program's current directory) with
// recorded message boxes, and offers the two windows of the program. For the tests of the
// whole start-up; a page is tested on its own (PageFixture.h).
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    SetApplicationTitle(QStringLiteral("Velmora"));
    ReleaseTables(Db());
  }
  void TearDown() override {
    frmLoad.reset();
    frmMain.reset();
    QDir::setCurrent(previousDir_);
    ReleaseTables(Db());
  }

  QString Path(const QString& relative) const { return dir_.filePath(relative); }

  // Copies the full sample data folder into the current directory.
  void UseSampleData();

  // The settings file the windows remember the session in, inside the test's folder.
  QString SettingsFile() const { return Path(QStringLiteral("config/velmora/velmora.conf")); }

  // Creates both windows (FormCreate runs) without starting the message loop.
  void CreateWindows() {
    frmMain = std::make_unique<TfrmMain>(messages, SettingsFile(), pages);
    frmLoad = std::make_unique<TfrmLoad>(*frmMain, messages);
  }
  // Creates the windows and runs the loading sequence at once.
  void StartProgram() {
    CreateWindows();
    frmLoad->show();
    frmLoad->timStartTimer();
  }

  MessageRecorder messages;
  // The pages the main window builds: the program's own unless a test adds or takes some.
  std::vector<PageEntry> pages = ProgramPages();
  std::unique_ptr<TfrmLoad> frmLoad;
  std::unique_ptr<TfrmMain> frmMain;

 private:
  QTemporaryDir dir_;
  QString previousDir_;
};

// Writes a picture as a 24-bit Windows bitmap.
void WriteBitmap(const QString& file, const QImage& picture);

}  // namespace velmora::testing
