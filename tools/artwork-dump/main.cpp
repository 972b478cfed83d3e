/*
 * Command-line tool that renders every code-drawn picture to PNG files in a given folder, so they
 * can be checked by eye. AllPictures pairs each output name with a function that draws the
 * picture. Dump saves each picture and its grayed form, then lays groups of small pictures out as
 * enlarged sheets through Sheet, and finally grabs the sample window that SkinSample builds. main
 * picks the offscreen platform, creates the application and applies the dark skin before anything
 * is drawn, creates the folder and returns Dump's status.
 */
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "ui/Artwork.h"
#include "ui/PictureList.h"
#include "ui/Skin.h"

// velmora_artwork_dump FOLDER: writes every picture drawn by code as PNG files (each also in
// its grayed form), enlarged sheets of the small ones, and a sample of the dark skin, for a
// look by eye.

namespace velmora {
namespace {

// The name has no extension. The picture is drawn only when Dump calls make.
struct NamedPicture {
  QString name;
  std::function<QImage()> make;
};

std::vector<NamedPicture> AllPictures() {
  std::vector<NamedPicture> all = {
      {"placeholder135x190",
       [] {
         return PlaceholderPicture({135, 190});
       }},
      {"placeholder100",
       [] {
         return PlaceholderPicture({100, 100});
       }},
      {"placeholder38",
       [] {
         return PlaceholderPicture({38, 38});
       }},
      {"force0", [] { return BlankForceIcon(); }},
      {"header", [] { return HeaderFrame(); }},
      {"splash", [] { return SplashPicture(); }},
      {"logo", [] { return LogoPicture(); }},
  };
  // The numbered pictures follow the fixed ones. Each lambda captures its loop number by value, so
  // each entry draws its own number when it is called later.
  for (int b = 1; b <= 27; ++b)
    all.push_back({QStringLiteral("force%1").arg(b), [b] { return ForceIcon(b); }});
  for (int c = 1; c <= 6; ++c)
    all.push_back({QStringLiteral("class%1").arg(c), [c] { return ClassEmblem(c); }});
  for (int p = 1; p <= 5; ++p)
    all.push_back({QStringLiteral("point%1").arg(p), [p] { return PointMarker(p); }});
  for (int m = 1; m <= 12; ++m)
    all.push_back({QStringLiteral("map%1").arg(m), [m] { return MapButtonPicture(m); }});
  return all;
}

// Enlarged pictures side by side on the page colour.
QImage Sheet(const std::vector<QImage>& images, int scale, int columns) {
  // Every cell takes the size of the largest enlarged picture plus 8 pixels, leaving 4 pixels on
  // each side; for example, a 38x38 picture at scale 2 needs an 84x84 cell.
  int cellW = 0, cellH = 0;
  for (const QImage& image : images) {
    cellW = std::max(cellW, image.width() * scale + 8);
    cellH = std::max(cellH, image.height() * scale + 8);
  }
  // Rounds up: 28 force icons in 7 columns give 4 rows, and 11 round pictures in 6 columns give 2.
  const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
  QImage sheet(cellW * columns, cellH * rows, QImage::Format_RGB32);
  sheet.fill(QColor(0x2B, 0x33, 0x40));
  QPainter painter(&sheet);
  for (std::size_t i = 0; i < images.size(); ++i) {
    // Each picture is masked, then scaled, and placed 4 pixels inside its cell, with cells filled
    // row by row from the top left.
    const QImage big = MaskedPicture(images[i]).scaled(images[i].size() * scale);
    painter.drawImage(static_cast<int>(i % columns) * cellW + 4,
                      static_cast<int>(i / columns) * cellH + 4, big);
  }
  return sheet;
}

// The skin on a few controls of the kinds the pages use.
QImage SkinSample() {
  // The window becomes the Qt parent of every widget and layout created below, so all of them are
  // freed when it goes out of scope.
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* tabs = new QTabWidget;
  auto* page = new QWidget;
  auto* pageLayout = new QVBoxLayout(page);
  auto* header = new QLabel;
  QImage frame = HeaderFrame();
  // Paints the masked class emblem one pixel up and left onto the frame before the frame itself is
  // masked and set on the label.
  QPainter(&frame).drawImage(-1, -1, MaskedPicture(ClassEmblem(4)));
  header->setPixmap(QPixmap::fromImage(MaskedPicture(frame)));
  pageLayout->addWidget(header);
  auto* maps = new QHBoxLayout;
  for (int m = 1; m <= 4; ++m) {
    auto* button = new GlyphButton;
    button->SetGlyph(MapButtonPicture(m));
    button->setFixedSize(74, 33);
    // Only the second map button stays ungrayed, and every third force button is disabled, so the
    // sample shows the normal, grayed and disabled looks side by side.
    button->SetGrayed(m != 2);
    maps->addWidget(button);
  }
  pageLayout->addLayout(maps);
  auto* group = new QGroupBox("Force Upgrade");
  auto* forces = new QHBoxLayout(group);
  for (int b = 1; b <= 6; ++b) {
    auto* button = new GlyphButton;
    button->SetGlyph(ForceIcon(b));
    button->setEnabled(b % 3 != 0);
    forces->addWidget(button);
  }
  pageLayout->addWidget(group);
  pageLayout->addWidget(new QLineEdit("Player"));
  auto* tree = new QTreeWidget;
  tree->setHeaderLabels({"", QStringLiteral("Ур."), QStringLiteral("Имя")});
  for (int i = 0; i < 4; ++i)
    tree->addTopLevelItem(new QTreeWidgetItem({"", QString::number(i + 1), "Monster"}));
  tree->setCurrentItem(tree->topLevelItem(1));
  pageLayout->addWidget(tree);
  auto* progress = new QProgressBar;
  progress->setValue(40);
  progress->setTextVisible(false);
  pageLayout->addWidget(progress);
  tabs->addTab(page, QStringLiteral("Персонаж"));
  tabs->addTab(new QWidget, QStringLiteral("Экипировка"));
  tabs->addTab(new QWidget, "?");
  layout->addWidget(tabs);
  window.resize(420, 420);
  return window.grab().toImage();
}

int Dump(const QDir& folder) {
  bool ok = true;
  // A failed write is reported and remembered, but the remaining pictures are still written; Dump
  // returns 1 if any write failed.
  const auto save = [&](const QImage& image, const QString& name) {
    if (!image.save(folder.filePath(name + ".png"))) {
      std::fprintf(stderr, "velmora_artwork_dump: cannot write %s\n",
                   qPrintable(folder.filePath(name + ".png")));
      ok = false;
    }
  };
  for (const NamedPicture& picture : AllPictures()) {
    const QImage image = picture.make();
    save(image, picture.name);
    save(GrayedPicture(image), picture.name + "-grey");
  }

  std::vector<QImage> icons, round, mapPictures;
  // Index 0 is the blank icon, so the force sheet holds 28 icons.
  for (int b = 0; b <= 27; ++b) icons.push_back(b == 0 ? BlankForceIcon() : ForceIcon(b));
  for (int c = 1; c <= 6; ++c) round.push_back(ClassEmblem(c));
  for (int p = 1; p <= 5; ++p) round.push_back(PointMarker(p));
  for (int m = 1; m <= 12; ++m) mapPictures.push_back(MapButtonPicture(m));
  save(Sheet(icons, 4, 7), "sheet-force");
  save(Sheet(round, 4, 6), "sheet-round");
  save(Sheet(mapPictures, 3, 4), "sheet-maps");
  save(Sheet({HeaderFrame(), LogoPicture()}, 3, 1), "sheet-header");
  save(Sheet({PlaceholderPicture({135, 190}), PlaceholderPicture({100, 100}),
              PlaceholderPicture({38, 38})},
             2, 3),
       "sheet-placeholder");
  save(SkinSample(), "skin");
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora_artwork_dump FOLDER\n");
    return 2;
  }
  // Nothing is shown: the pictures are drawn off screen.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The skin is applied once to the application, before SkinSample builds its widgets.
  velmora::ApplyDarkSkin(app);
  const QString path = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(path)) {
    std::fprintf(stderr, "velmora_artwork_dump: cannot create %s\n", argv[1]);
    return 1;
  }
  return velmora::Dump(QDir(path));
}
