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
#ifdef _WIN32
  GTEST_SKIP() << "Windows does not remove the folder a running program works in";
#endif
  StartProgram();
  frmMain->PageOf<CharacterPage>()->btnCharAddClick();
  const QString folder = QDir::currentPath();
  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_FALSE(QDir(folder).exists());
  messages.boxes.clear();

  EXPECT_TRUE(frmMain->close());
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("удалена")))
      << messages.boxes[0].text.toStdString();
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
  QTest::mouseClick(frmMain->PageOf<CharacterPage>()->btnCharAdd, Qt::LeftButton);
  frmMain->close();
  EXPECT_EQ(messages.boxes.size(), 2u);  // the close says the changes were not saved
  EXPECT_TRUE(QFileInfo("VM-Chars.dat").isDir());
  EXPECT_FALSE(frmLoad->isVisible());
}

// A close while loading (a termination signal lets events through there) stores the roster
// and stops the loading: no picture is loaded after it and the main window never shows.
TEST_F(Shutdown, ACloseDuringLoadingStopsItAndTheMainWindowNeverShows) {
  UseSampleData();
  for (const bool beforeTheTimer : {true, false}) {
    SCOPED_TRACE(beforeTheTimer ? "before the timer" : "during the pictures");
    QFile roster("VM-Chars.dat");
    ASSERT_TRUE(roster.open(QIODevice::WriteOnly | QIODevice::Truncate));
    roster.write(QByteArray(449, '\x01'));
    roster.close();
    CreateWindows();
    bool closed = false;
    QString messageAtClose;
    int picturesAfterClose = 0;
    QObject::connect(frmLoad.get(), &TfrmLoad::Progress, [&](int position, const QString& text) {
      if (closed && text != messageAtClose && text.startsWith(QStringLiteral("Загрузка картинки")))
        ++picturesAfterClose;
      if (!closed && position >= 30) {
        closed = true;
        messageAtClose = text;
        frmMain->close();
      }
    });
    frmLoad->show();
    if (beforeTheTimer) {
      closed = true;
      frmMain->close();
    }
    frmLoad->timStartTimer();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_FALSE(frmLoad->isVisible());
    EXPECT_EQ(picturesAfterClose, 0);
    EXPECT_EQ(QFileInfo("VM-Chars.dat").size(), 300);
    frmLoad.reset();
    frmMain.reset();
    ReleaseTables(Db());
  }
}

}  // namespace
}  // namespace velmora::testing
