#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "gamedb/GameDatabase.h"
#include "tests/fakes/MessageRecorder.h"
#include "ui/PictureLists.h"

namespace velmora::testing {

// One page on its own: the game tables built into a database of the test's, picture lists
// holding the pictures drawn by code, recorded message boxes and a data folder of the test's.
// Neither the loading window nor the main window is made, and the process's current folder is
// left alone. A test changes rows of `db` or adds cells to `pictures` before making its page.
class PageTest : public ::testing::Test {
 protected:
  PageTest() {
    BuildAllTables(db);
    AddBuiltInPictures(pictures);
  }

  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  // The data folder, empty at the start of the test.
  std::filesystem::path DataFolder() const { return folder_.path().toStdString(); }
  QString DataFile(const QString& relative) const { return folder_.filePath(relative); }

  GameDatabase db;
  PictureLists pictures;
  MessageRecorder messages;

 private:
  QTemporaryDir folder_;
};

}  // namespace velmora::testing
