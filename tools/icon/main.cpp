// Writes the program icon, drawn by the program's own artwork, as a PNG file.
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "ui/Artwork.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora_icon SIZE FILE.png\n");
    return 2;
  }
  const int size = QString::fromLocal8Bit(argv[1]).toInt();
  if (size < 16 || size > 1024 ||
      !velmora::ProgramIcon(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "velmora_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
