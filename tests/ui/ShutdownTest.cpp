#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "UiFixture.h"
#include "character/CharacterPage.h"

namespace velmora::testing {
namespace {

using Shutdown = UiTest;

// The data folder removed while the program runs: the save fails with a message and the
// program still ends normally.
TEST_F(Shutdown, AFolderRemovedWhileRunningGivesAMessageAndTheProgramEnds) {
  StartProgram();
  frmMain->characterPage()->btnCharAddClick();
  const QString folder = QDir::currentPath();
  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_FALSE(QDir(folder).exists());
  messages.boxes.clear();

  EXPECT_TRUE(frmMain->close());
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_FALSE(messages.boxes[0].text.isEmpty());
  EXPECT_FALSE(frmLoad->isVisible());
  EXPECT_FALSE(QFile::exists(folder + "/VM-Chars.dat"));
}

// A characters file that could not be read at start is reported, and at close the program says
// the changes were not saved and leaves the file as it is.
TEST_F(Shutdown, AnUnreadableCharactersFileIsReportedAndNeverReplaced) {
  QDir().mkdir("VM-Chars.dat");  // exists, but cannot be read as a file
  StartProgram();
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(frmMain->isVisible());
  QTest::mouseClick(frmMain->characterPage()->btnCharAdd, Qt::LeftButton);
  frmMain->close();
  EXPECT_EQ(messages.boxes.size(), 2u);  // the close says the changes were not saved
  EXPECT_TRUE(QFileInfo("VM-Chars.dat").isDir());
  EXPECT_FALSE(frmLoad->isVisible());
}

}  // namespace
}  // namespace velmora::testing
