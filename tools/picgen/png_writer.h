#pragma once

#include <QImage>
#include <QString>

namespace picgen {

// How a picture was stored.
struct PngReport
{
    const char *form; // "palette", "palette (reduced)", "rgb" or "rgba"
    int colours; // distinct colours of the painted picture
    int maxError; // largest difference of a channel after the palette was reduced
};

// Writes a painted picture as the PNG that is cheapest to read back without a
// visible change: with a palette where it has at most 256 colours, or where a
// palette of 256 changes no channel of any pixel by more than a few steps; else as
// RGB where it is opaque and RGBA where it is not. Rows are stored unfiltered, which
// costs a little file size and saves the reader the work of undoing the filters.
bool writeCompactPng(const QImage &image, const QString &path, PngReport *report, QString *error);

} // namespace picgen
