#pragma once

#include "icon_sizes.h"
#include "platform/pictures.h"

#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// The catalogue of generated pictures: each has a file name, a size in pixels and
// a function that paints it into a transparent image of that size.
namespace picgen {

using PaintFunction = std::function<void(QPainter &p, QSize size)>;

// One picture to generate: NAME.png at its size, and NAME@2x.png, NAME@3x.png at
// double and triple resolution for high-density screens.
struct PictureJob
{
    QString name; // the file name without ".png"
    QSize size; // in logical pixels
    PaintFunction paint; // draws in logical pixels
    int scales = 3;
};

// The file name of one of the program's pictures.
inline QString fileName(ostrik::PictureId id)
{
    return QString::fromLatin1(ostrik::kPictureNames[std::size_t(id)]);
}

// One of the program's pictures, painted at the size it is laid out at: that of the
// boxes that show it, which is all the program accepts of the file.
inline PictureJob jobFor(ostrik::PictureId id, PaintFunction paint)
{
    return {fileName(id), ostrik::laidOutSize(id), std::move(paint)};
}

// Window backgrounds (backgrounds.cpp).
void paintFondo(QPainter &p, QSize size);
void paintNoteTable(QPainter &p, QSize size);
void paintCompressor(QPainter &p, QSize size);
void paintReverb(QPainter &p, QSize size);

// Panels of the frequency and harmonics pages (panels.cpp).
void paintFrequencies(QPainter &p, QSize size);
void paintHarmonics(QPainter &p, QSize size);

// Small controls and marks (marks.cpp).
void paintCheckOn(QPainter &p, QSize size);
void paintCheckOff(QPainter &p, QSize size);
void paintLogo(QPainter &p, QSize size);
void paintMouse(QPainter &p, QSize size);
// The nine pictures of the three note-family buttons (rest, hover, chosen).
std::vector<PictureJob> familyButtonJobs();

std::vector<PictureJob> allPictures();

// The sizes of the desktop's icon theme (hicolor), each also at double resolution.
inline constexpr int kIconSizes[] = {OSTRIK_ICON_SIZES};

// The application icon at each size, named after the theme's folder for it ("16x16").
std::vector<PictureJob> iconJobs();

} // namespace picgen
