#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace ostrik {

// The pixels of a PNG file, ready to paint: indexed where the file has a palette (always
// 256 colours, the indexes past the file's palette opaque black), else RGB32 where the
// picture is opaque and premultiplied ARGB32 where it is not. A null image when the file
// is not a regular file, cannot be read or decoded, or is wider or taller than `largest`
// (refused from its header, before its pixels take any memory). Reads with libpng directly,
// which leaves out what Qt's image reader adds on top: the search for image plug-ins and its
// own pixel conversions.
QImage readPng(const QString &path, QSize largest);

} // namespace ostrik
