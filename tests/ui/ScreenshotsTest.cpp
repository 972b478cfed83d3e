#include <QApplication>
#include <QTabWidget>

#include "UiFixture.h"
#include "ui/Skin.h"

namespace velmora::testing {
namespace {

// Not a check: writes the README's pictures of every page. Run it alone, with
// VELMORA_SCREENSHOT_DIR set, --gtest_also_run_disabled_tests and
// --gtest_filter='Screenshots.*' (the README shows the whole command).
class Screenshots : public UiTest {};

TEST_F(Screenshots, DISABLED_SavePages) {
  const QByteArray target = qgetenv("VELMORA_SCREENSHOT_DIR");
  ASSERT_FALSE(target.isEmpty());
  const QDir folder(QString::fromLocal8Bit(target));
  ApplyDarkSkin(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  UseSampleData();
  CreateWindows();
  frmLoad->show();
  ASSERT_TRUE(frmLoad->grab().save(folder.filePath("loading.png")));
  frmLoad->timStartTimer();
  for (int page = 0; page < frmMain->pg->count(); ++page) {
    frmMain->pg->setCurrentIndex(page);
    ASSERT_TRUE(frmMain->grab().save(folder.filePath(QStringLiteral("page-%1.png").arg(page + 1))));
  }
}

}  // namespace
}  // namespace velmora::testing
