#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace ostrik {

// The size a PNG file states in its header; empty when the file cannot be read or
// is no PNG. Reads the first 24 bytes only.
QSize pngSize(const QString &path);

// The pixels of a PNG file, ready to paint: indexed where the file has a palette,
// else RGB32 where the picture is opaque and premultiplied ARGB32 where it is not;
// a null image when the file cannot be read or decoded. Reads with libpng directly, which leaves
// out what Qt's image reader adds on top: the search for image plug-ins and its own pixel
// conversions.
QImage readPng(const QString &path);

} // namespace ostrik
