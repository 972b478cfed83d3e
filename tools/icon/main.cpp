// Writes the program icon, drawn by the program's own artwork: one size as a PNG file, or the
// Windows icon file with the sizes Windows asks for (each kept as PNG inside it).
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include "ui/Artwork.h"

namespace {

void PutLe16(QByteArray& out, quint16 value) {
  value = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}
void PutLe32(QByteArray& out, quint32 value) {
  value = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

bool WriteIco(const QString& file) {
  const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
  std::vector<QByteArray> images;
  for (const int size : sizes) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!velmora::ProgramIcon(size).save(&buffer, "PNG")) return false;
    images.push_back(png);
  }
  // The directory: a header, then one entry per image (0 stands for 256 pixels).
  QByteArray out;
  PutLe16(out, 0);
  PutLe16(out, 1);
  PutLe16(out, static_cast<quint16>(images.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const char side = static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]);
    out.append(side).append(side).append('\0').append('\0');
    PutLe16(out, 1);   // colour planes
    PutLe16(out, 32);  // bits a pixel
    PutLe32(out, static_cast<quint32>(images[i].size()));
    PutLe32(out, offset);
    offset += static_cast<quint32>(images[i].size());
  }
  for (const QByteArray& png : images) out.append(png);
  QFile ico(file);
  return ico.open(QIODevice::WriteOnly) && ico.write(out) == out.size() && ico.flush();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // takes its own arguments (-platform) out of argv
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora_icon SIZE FILE.png | velmora_icon ico FILE.ico\n");
    return 2;
  }
  const QString what = QString::fromLocal8Bit(argv[1]);
  const QString file = QString::fromLocal8Bit(argv[2]);
  bool written = false;
  if (what == QLatin1String("ico")) {
    written = WriteIco(file);
  } else {
    const int size = what.toInt();
    written = size >= 16 && size <= 1024 && velmora::ProgramIcon(size).save(file, "PNG");
  }
  if (!written) {
    std::fprintf(stderr, "velmora_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
