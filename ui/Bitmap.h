#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace velmora {

// True when an uncompressed Windows bitmap holds all the pixel rows its header promises.
// Compressed bitmaps and unknown headers are left to the decoder.
bool BitmapIsComplete(const QByteArray& bytes);

// Reads a Windows bitmap file; a null image when it cannot be read, is not a bitmap the
// decoder understands, or is cut short.
QImage ReadBitmap(const QString& file);

}  // namespace velmora
