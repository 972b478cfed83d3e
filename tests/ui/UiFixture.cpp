/*
 * Helpers for the whole-program UI tests: copying the sample data into the test's current folder
 * and writing pictures as bitmap files, with any failure reported through gtest assertions.
 */
#include "UiFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QImageWriter>

namespace velmora::testing {

void UiTest::UseSampleData() {
  const QDir sample(QStringLiteral(VELMORA_SAMPLE_DIR));
  ASSERT_TRUE(sample.exists("VM-quests.dat")) << "sample data missing in " VELMORA_SAMPLE_DIR;
  QDirIterator it(sample.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString relative = sample.relativeFilePath(source);
    QDir().mkpath(QFileInfo(relative).path());
    // The relative target resolves against the current directory, which the fixture set to the
    // test's temporary folder. QFile::copy fails rather than overwrite an existing file.
    ASSERT_TRUE(QFile::copy(source, relative)) << relative.toStdString();
  }
}

void WriteBitmap(const QString& file, const QImage& picture) {
  QDir().mkpath(QFileInfo(file).path());
  QImageWriter writer(file, "BMP");
  // An ASSERT failure here only returns from WriteBitmap; the calling test goes on unless it
  // checks HasFatalFailure.
  ASSERT_TRUE(writer.write(picture.convertToFormat(QImage::Format_RGB888)))
      << writer.errorString().toStdString();
}

}  // namespace velmora::testing
