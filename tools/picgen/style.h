#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include "platform/control_row.h"

#include <span>
#include <string_view>
#include <vector>

// The one visual style of every generated picture: palette, fonts and the drawing
// primitives (cards, wells, headings, note glyphs, caption tables) they share.
namespace picgen {

namespace Colour {
inline const QColor kBackdropTop{0xF6, 0xF8, 0xFB};
inline const QColor kBackdropBottom{0xEC, 0xF0, 0xF5};
inline const QColor kCard{0xFF, 0xFF, 0xFF};
inline const QColor kCardBorder{0xD5, 0xDC, 0xE6};
inline const QColor kWell{0xF3, 0xF6, 0xFA};
inline const QColor kWellBorder{0xE2, 0xE8, 0xF0};
inline const QColor kAccent{0x1D, 0x82, 0xAF};
inline const QColor kAccentDark{0x15, 0x66, 0x8C};
inline const QColor kAccentLight{0x2F, 0xB0, 0xCE};
inline const QColor kCaption{0x3A, 0x46, 0x56};
// Small texts are read on the light areas at a contrast of at least 4.5:1: the muted grey
// and the headings' blue are dark enough for that on the wells, the darkest of them.
inline const QColor kMuted{0x5D, 0x68, 0x76};
inline const QColor kHeading{0x15, 0x66, 0x8C};
inline const QColor kFooter{0x26, 0x30, 0x3C};
inline const QColor kFooterEdge{0x1A, 0x22, 0x2C};
} // namespace Colour

// What a piece of text is; it decides the font and the colour.
enum class Role {
    Caption, // row caption beside a value ("1/4", "Hold 1")
    Name, // secondary row name in muted grey ("Quarter")
    Unit, // unit after a value ("ms", "Hz")
    Heading, // group heading, bold capitals with letter spacing, dark accent blue; written as
             // read ("Attack"), drawn in capitals
    SubHeading, // small muted capitals under or beside a heading; written as read
    Legend, // legend beside a check box ("A", "Octave 3")
    Hint, // small muted explanatory line
    Button, // family button label
};

enum class Anchor { Left, Right, Centre };

QFont font(Role role);
QFont font(int pixelSize, bool bold);
QColor colour(Role role);

// One text in a table: drawn at (x, baseline), the anchor saying which end of the
// text the x names. Tables are written in the coordinates of the window or panel
// that shows the picture; the painter is translated to match.
struct Text
{
    std::string_view text;
    double x;
    double baseline;
    Anchor anchor;
    Role role;
};

void drawText(QPainter &p, const QString &text, QPointF at, Anchor anchor, const QFont &f,
              const QColor &c);
// The text as the picture shows it: headings in capitals.
QString shownText(std::string_view text, Role role);
void drawTexts(QPainter &p, std::span<const Text> texts);
// Each text of the table as a heading with its accent rule.
void drawHeadings(QPainter &p, std::span<const Text> headings);
double textWidth(const QString &text, const QFont &f);

// A heading with a short accent rule underneath.
void drawHeading(QPainter &p, const QString &text, QPointF at, Anchor anchor = Anchor::Left);

// A white rounded card with a hairline border and a soft drop shadow.
void drawCard(QPainter &p, const QRectF &r, double radius = 10.0, bool shadow = true);
// A light inset area behind values or a group of controls.
void drawWell(QPainter &p, const QRectF &r, double radius = 6.0, const QColor &fill = Colour::kWell,
              const QColor &border = Colour::kWellBorder);
// A horizontal hairline, optionally dashed.
void drawRule(QPainter &p, double x1, double x2, double y, const QColor &c, bool dashed = false);

// Small pictograms drawn beside captions.
enum class Glyph {
    None,
    Whole,
    Half,
    Quarter,
    Eighth,
    Sixteenth,
    ThirtySecond,
    SixtyFourth,
    Note128,
    Note256,
    Note512,
    DottedQuarter, // for the dotted family button
    Triplet, // three beamed eighths under a "3"
    Room, // a room with reflections, for the room reverb rows
};

// Draws a glyph whose box (about 14 x 22 px at scale 1) has its bottom left
// corner at `baseLeft`; notes put their head on that baseline.
void drawGlyph(QPainter &p, Glyph g, QPointF baseLeft, const QColor &c, double scale = 1.0);

// What names a row: a glyph, a caption and an optional muted name.
struct RowCaption
{
    Glyph glyph;
    ostrik::Caption caption;
};

// One of the program's value labels and what names it.
struct ValueRow
{
    QRect label; // the program's value label
    RowCaption caption;
};

// A column of value rows: every value label of the column gets a caption that ends
// just before the label, an optional glyph and name at fixed x further left, the
// unit just after the label and a soft band behind the whole row.
struct ValueColumn
{
    double bandLeft; // left end of the row bands
    double bandRight; // right end of the row bands; no bands when not right of bandLeft
    double glyphX; // left of the glyph
    double nameX; // left of the muted name, if the rows have names
    std::string_view unit; // drawn after every label
    std::span<const ValueRow> rows;
};

// Baseline of a caption that sits beside a value label of this box: the label
// centres its 15 pt bold figures vertically, and captions share their baseline.
double labelBaseline(const QRect &label);

void drawValueColumn(QPainter &p, const ValueColumn &column);

// A column of image check boxes (16 x 17) with a legend right of each box,
// centred on it: the box whose top-left corner is boxes[i] is named texts[i].
struct LegendColumn
{
    std::span<const QPoint> boxes;
    std::span<const std::string_view> texts;
};

void drawLegendColumn(QPainter &p, const LegendColumn &column);

// The whole-picture background of the light areas.
void fillBackdrop(QPainter &p, const QRectF &r);

// Where a picture put each text's ink, each frame (card, well, row band) and each
// accidental of a text (a mark), in the picture's own coordinates, noted while it is
// painted at one scale: the tests hold these against each other and against the
// program's labels. Texts and marks carry the colour they were painted in.
struct PaintedBox
{
    enum Kind { Text, Frame, Mark } kind;
    QRectF box;
    QString text;
    QColor colour;
};

// Starts noting into `boxes` (nullptr: stops) what is painted next.
void noteBoxesInto(std::vector<PaintedBox> *boxes);

} // namespace picgen
