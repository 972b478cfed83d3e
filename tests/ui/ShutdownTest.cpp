#include <QDir>
#include <QFile>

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

}  // namespace
}  // namespace velmora::testing
