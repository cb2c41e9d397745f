#pragma once

#include <QImage>
#include <QString>

namespace ostrik {

// The pixels of a PNG file, ready to paint: indexed where the file has a palette,
// else RGB32 where the picture is opaque and premultiplied ARGB32 where it is not;
// a null image when the file cannot be read or decoded. Reads with libpng directly, which leaves
// out what Qt's image reader adds on top: the search for image plug-ins and its own pixel
// conversions.
QImage readPng(const QString &path);

} // namespace ostrik
