#include "style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace picgen {

namespace {

constexpr const char *kFamily = "DejaVu Sans";

// Row glyphs are a little smaller than the figures beside them.
constexpr double kRowGlyphScale = 0.86;
// Space between a caption and its value label, and between the label and its unit.
constexpr double kCaptionGap = 7.0;
constexpr double kUnitGap = 4.0;

// The font and colour of one text role.
struct RoleStyle
{
    int pixelSize;
    bool bold;
    double letterSpacing;
    QColor colour;
};

RoleStyle roleStyle(Role role)
{
    switch (role) {
    case Role::Caption:
        return {12, true, 0.0, Colour::kCaption};
    case Role::Name:
        return {11, false, 0.0, Colour::kMuted};
    case Role::Unit:
        return {11, false, 0.0, Colour::kMuted};
    case Role::Heading:
        return {10, true, 1.4, Colour::kHeading};
    case Role::SubHeading:
        return {9, false, 0.8, Colour::kMuted};
    case Role::Legend:
        return {12, false, 0.0, Colour::kCaption};
    case Role::Hint:
        return {10, false, 0.0, Colour::kMuted};
    case Role::Button:
        return {12, true, 0.2, Colour::kCaption};
    }
    return {12, false, 0.0, Colour::kCaption};
}

std::vector<PaintedBox> *g_noted = nullptr;

// ------------------------------------------------------------------ accidentals

// The sharp and flat signs of the note names are drawn as shapes, not taken from the
// font: the font's are small and thin beside its letters, and their strokes fall
// between pixels. Sizes are in ems of the text's font; the stems are whole device
// pixels wide and stand on whole device pixels, so they come out dark at every scale.
constexpr char16_t kSharp = u'\u266F';
constexpr char16_t kFlat = u'\u266D';

bool isAccidental(QChar c)
{
    return c == kSharp || c == kFlat;
}

double em(const QFont &f)
{
    return f.pixelSize() > 0 ? f.pixelSize() : QFontMetricsF(f).height();
}

double accidentalAdvance(QChar c, const QFont &f)
{
    return (c == kSharp ? 0.62 : 0.5) * em(f);
}

// A coordinate of the painter moved to the nearest edge between device pixels.
double snapX(const QPainter &p, double x)
{
    const QTransform &t = p.deviceTransform();
    return t.inverted().map(QPointF(std::round(t.map(QPointF(x, 0)).x()), 0)).x();
}

double snapY(const QPainter &p, double y)
{
    const QTransform &t = p.deviceTransform();
    return t.inverted().map(QPointF(0, std::round(t.map(QPointF(0, y)).y()))).y();
}

// A stem's width: about 0.08 em, in whole device pixels, one at least.
double stemWidth(const QPainter &p, double size)
{
    const double pixel = 1.0 / p.deviceTransform().m11();
    return std::max(pixel, std::round(0.08 * size / pixel) * pixel);
}

QPainterPath stem(const QPainter &p, double x, double top, double bottom, double size)
{
    QPainterPath path;
    const double left = snapX(p, x);
    const double upper = snapY(p, top);
    path.addRect(QRectF(left, upper, stemWidth(p, size), snapY(p, bottom) - upper));
    return path;
}

// Two stems crossed by two thick bars that rise to the right.
QPainterPath sharpSign(const QPainter &p, QPointF at, double size)
{
    QPainterPath sign
        = stem(p, at.x() + 0.19 * size, at.y() - 0.8 * size, at.y() + 0.1 * size, size)
              .united(stem(p, at.x() + 0.4 * size, at.y() - 0.8 * size, at.y() + 0.1 * size, size));
    const double left = at.x() + 0.06 * size;
    const double right = at.x() + 0.54 * size;
    const double rise = 0.12 * size;
    const double thick = 0.13 * size;
    for (const double middle : {-0.26, -0.54}) {
        const double y = at.y() + middle * size;
        QPainterPath bar;
        bar.moveTo(left, y + (thick + rise) / 2);
        bar.lineTo(right, y + (thick - rise) / 2);
        bar.lineTo(right, y - (thick + rise) / 2);
        bar.lineTo(left, y - (thick - rise) / 2);
        bar.closeSubpath();
        sign = sign.united(bar);
    }
    return sign;
}

// A tall stem with a bowl that closes in a point at its foot.
QPainterPath flatSign(const QPainter &p, QPointF at, double size)
{
    QPainterPath sign = stem(p, at.x() + 0.08 * size, at.y() - 0.86 * size, at.y(), size);
    const double s = sign.boundingRect().right();
    const double y = at.y();
    const double foot = snapY(p, y);
    QPainterPath bowl;
    bowl.moveTo(s, y - 0.3 * size);
    bowl.cubicTo(s + 0.14 * size, y - 0.48 * size, s + 0.4 * size, y - 0.48 * size, s + 0.34 * size,
                 y - 0.26 * size);
    bowl.cubicTo(s + 0.3 * size, y - 0.12 * size, s + 0.12 * size, y - 0.04 * size, s, foot);
    bowl.lineTo(s, foot - 0.16 * size);
    bowl.cubicTo(s + 0.1 * size, y - 0.22 * size, s + 0.22 * size, y - 0.24 * size, s + 0.22 * size,
                 y - 0.3 * size);
    bowl.cubicTo(s + 0.22 * size, y - 0.38 * size, s + 0.1 * size, y - 0.38 * size, s,
                 y - 0.18 * size);
    bowl.closeSubpath();
    return sign.united(bowl);
}

// A text as it is drawn: runs of the font's letters, and the accidentals between them,
// each with the left end of its baseline.
struct Piece
{
    QString text;
    QPointF at;
    bool accidental;
};

std::vector<Piece> piecesOf(const QString &text, QPointF at, const QFont &f)
{
    const QFontMetricsF metrics(f);
    const double spacing
        = f.letterSpacingType() == QFont::AbsoluteSpacing ? f.letterSpacing() : 0.0;
    std::vector<Piece> pieces;
    double x = at.x();
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        if (end > start) {
            const QString run = text.mid(start, end - start);
            pieces.push_back({run, QPointF(x, at.y()), false});
            x += metrics.horizontalAdvance(run);
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isAccidental(text[i])) {
            flush(i);
            pieces.push_back({QString(text[i]), QPointF(x, at.y()), true});
            x += accidentalAdvance(text[i], f) + spacing;
            start = i + 1;
        }
    flush(text.size());
    return pieces;
}

// Draws one piece with the painter's pen and font; `measured` is the font the piece's
// place was measured in.
void drawPiece(QPainter &p, const Piece &piece, const QFont &measured)
{
    if (!piece.accidental) {
        p.drawText(piece.at, piece.text);
        return;
    }
    const double size = em(measured);
    p.fillPath(piece.text[0] == kSharp ? sharpSign(p, piece.at, size) : flatSign(p, piece.at, size),
               p.pen().color());
}

// ------------------------------------------------------------------- noting boxes

// A frame drawn with this painter, in the picture's coordinates.
void noteFrame(const QPainter &p, const QRectF &r)
{
    if (g_noted)
        g_noted->push_back({PaintedBox::Frame, p.transform().mapRect(r), {}, {}});
}

// Where the ink of what `draw` paints with this painter lands, in the picture's
// coordinates, `guess` being roughly where: it is drawn again alone, at the picture's
// scale, and its pixels are measured, since glyphs and letter spacing come out
// differently at each scale.
template<class Draw>
std::optional<QRectF> inkOf(const QPainter &p, const QRectF &guess, Draw draw)
{
    const QRectF mapped = p.transform().mapRect(guess);
    const QRect area
        = mapped.adjusted(-mapped.width() / 4 - 8, -8, mapped.width() / 4 + 8, 8).toAlignedRect();
    const qreal scale = p.device()->devicePixelRatioF();
    QImage alone(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    alone.setDevicePixelRatio(scale);
    alone.setDotsPerMeterX(int(3780 * scale));
    alone.setDotsPerMeterY(int(3780 * scale));
    {
        QPainter q(&alone);
        q.setRenderHints(p.renderHints());
        q.setTransform(p.transform() * QTransform::fromTranslate(-area.left(), -area.top()));
        q.setPen(Qt::black);
        draw(q);
    }
    int left = alone.width(), right = -1, top = alone.height(), bottom = -1;
    for (int y = 0; y < alone.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(alone.constScanLine(y));
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return std::nullopt;
    const QRectF ink(QPointF(left, top) / scale, QPointF(right + 1, bottom + 1) / scale);
    return ink.translated(area.topLeft());
}

// Notes the ink of a text drawn in pieces with the font `drawn` (measured in `measured`),
// and of each of its accidentals.
void noteText(const QPainter &p, const QString &text, const std::vector<Piece> &pieces,
              const QFont &measured, const QFont &drawn, const QColor &c)
{
    if (!g_noted)
        return;
    const QFontMetricsF metrics(measured);
    const auto guess = [&](QPointF at, double width) {
        return QRectF(at.x(), at.y() - metrics.ascent(), width, metrics.height());
    };
    const QPointF at = pieces.empty() ? QPointF() : pieces.front().at;
    const auto whole = inkOf(p, guess(at, textWidth(text, measured)), [&](QPainter &q) {
        q.setFont(drawn);
        for (const Piece &piece : pieces)
            drawPiece(q, piece, measured);
    });
    if (!whole)
        return;
    g_noted->push_back({PaintedBox::Text, *whole, text, c});
    for (const Piece &piece : pieces)
        if (piece.accidental)
            if (const auto ink = inkOf(p, guess(piece.at, em(measured)), [&](QPainter &q) {
                    q.setFont(drawn);
                    drawPiece(q, piece, measured);
                }))
                g_noted->push_back({PaintedBox::Mark, *ink, piece.text, c});
}
} // namespace

void noteBoxesInto(std::vector<PaintedBox> *boxes)
{
    g_noted = boxes;
}

QFont font(int pixelSize, bool bold)
{
    QFont f(QString::fromLatin1(kFamily));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Fixed hinting and antialiasing so the pictures do not depend on the
    // desktop's font configuration.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    f.setKerning(true);
    return f;
}

QFont font(Role role)
{
    const RoleStyle s = roleStyle(role);
    QFont f = font(s.pixelSize, s.bold);
    if (s.letterSpacing != 0.0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, s.letterSpacing);
    return f;
}

QColor colour(Role role)
{
    return roleStyle(role).colour;
}

double textWidth(const QString &text, const QFont &f)
{
    double w = 0.0;
    for (const Piece &piece : piecesOf(text, QPointF(), f))
        w = piece.at.x()
            + (piece.accidental ? accidentalAdvance(piece.text[0], f)
                                : QFontMetricsF(f).horizontalAdvance(piece.text));
    // Letter spacing is added after every character, the last one too.
    if (f.letterSpacingType() == QFont::AbsoluteSpacing && !text.isEmpty()
        && !isAccidental(text.back()))
        w -= f.letterSpacing();
    return w;
}

void drawText(QPainter &p, const QString &text, QPointF at, Anchor anchor, const QFont &f,
              const QColor &c)
{
    const double w = textWidth(text, f);
    double x = at.x();
    if (anchor == Anchor::Right)
        x -= w;
    else if (anchor == Anchor::Centre)
        x -= w / 2.0;
    // Qt widens absolute letter spacing by the device pixel ratio once more when it
    // paints into a picture of higher resolution; given in device pixels it comes out
    // as at normal resolution, and the text as wide.
    QFont spaced = f;
    if (f.letterSpacingType() == QFont::AbsoluteSpacing)
        spaced.setLetterSpacing(QFont::AbsoluteSpacing,
                                f.letterSpacing() / p.device()->devicePixelRatioF());
    const std::vector<Piece> pieces = piecesOf(text, QPointF(x, at.y()), f);
    p.save();
    p.setFont(spaced);
    p.setPen(c);
    for (const Piece &piece : pieces)
        drawPiece(p, piece, f);
    p.restore();
    noteText(p, text, pieces, f, spaced, c);
}

QString shownText(std::string_view text, Role role)
{
    const QString written = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return role == Role::Heading || role == Role::SubHeading ? written.toUpper() : written;
}

void drawTexts(QPainter &p, std::span<const Text> texts)
{
    for (const Text &t : texts)
        drawText(p, shownText(t.text, t.role), QPointF(t.x, t.baseline), t.anchor, font(t.role),
                 colour(t.role));
}

void drawHeading(QPainter &p, const QString &text, QPointF at, Anchor anchor)
{
    const QFont f = font(Role::Heading);
    drawText(p, text, at, anchor, f, colour(Role::Heading));
    double x = at.x();
    if (anchor == Anchor::Right)
        x -= 18.0;
    else if (anchor == Anchor::Centre)
        x -= 9.0;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kAccent);
    p.drawRoundedRect(QRectF(x, at.y() + 4.0, 18.0, 2.0), 1.0, 1.0);
    p.restore();
}

void drawHeadings(QPainter &p, std::span<const Text> headings)
{
    for (const Text &h : headings)
        drawHeading(p, shownText(h.text, Role::Heading), QPointF(h.x, h.baseline), h.anchor);
}

void drawCard(QPainter &p, const QRectF &r, double radius, bool shadow)
{
    p.save();
    p.setPen(Qt::NoPen);
    if (shadow) {
        // A soft shadow: a few widening, fading layers below the card.
        for (int i = 3; i >= 1; --i) {
            QColor s(0x1B, 0x2A, 0x3A, 10 - 2 * i);
            p.setBrush(s);
            p.drawRoundedRect(r.adjusted(-i * 0.5, i * 0.6, i * 0.5, i * 1.2), radius + i,
                              radius + i);
        }
    }
    p.setBrush(Colour::kCard);
    p.setPen(QPen(Colour::kCardBorder, 1.0));
    p.drawRoundedRect(r, radius, radius);
    p.restore();
    noteFrame(p, r);
}

void drawWell(QPainter &p, const QRectF &r, double radius, const QColor &fill, const QColor &border)
{
    p.save();
    p.setBrush(fill);
    p.setPen(QPen(border, 1.0));
    p.drawRoundedRect(r, radius, radius);
    p.restore();
    noteFrame(p, r);
}

void drawRule(QPainter &p, double x1, double x2, double y, const QColor &c, bool dashed)
{
    p.save();
    QPen pen(c, 1.0);
    if (dashed)
        pen.setDashPattern({3.0, 3.0});
    p.setPen(pen);
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.restore();
}

namespace {

int flagCount(Glyph g)
{
    switch (g) {
    case Glyph::Eighth:
        return 1;
    case Glyph::Sixteenth:
        return 2;
    case Glyph::ThirtySecond:
        return 3;
    case Glyph::SixtyFourth:
        return 4;
    case Glyph::Note128:
        return 5;
    case Glyph::Note256:
        return 6;
    case Glyph::Note512:
        return 7;
    default:
        return 0;
    }
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry, double angle)
{
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    return t.map(e);
}

// A note head with its stem and flags; the head's centre is `head`.
void drawNote(QPainter &p, QPointF head, bool hollow, int flags, const QColor &c,
              double stemLength = 14.0)
{
    constexpr double rx = 3.9;
    constexpr double ry = 2.75;
    constexpr double tilt = -22.0;
    QPainterPath outer = ellipsePath(head, rx, ry, tilt);
    if (hollow) {
        QPainterPath inner = ellipsePath(head, rx - 1.5, ry - 1.45, tilt);
        outer = outer.subtracted(inner);
    }
    p.fillPath(outer, c);
    // Many flags need a longer stem; they pack closer so the glyph stays small.
    const double spacing = flags <= 3 ? 3.1 : (flags <= 5 ? 2.3 : 1.9);
    const double length = stemLength + std::max(0, flags - 2) * spacing;
    const double sx = head.x() + rx - 0.6;
    const double top = head.y() - length;
    p.fillRect(QRectF(sx - 0.6, top, 1.2, length), c);
    QPen pen(c, flags <= 3 ? 1.35 : 1.05, Qt::SolidLine, Qt::RoundCap);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < flags; ++i) {
        const double y0 = top + i * spacing + 0.4;
        const bool last = i == flags - 1;
        QPainterPath f;
        f.moveTo(sx, y0);
        f.cubicTo(sx + 0.6, y0 + 2.4, sx + 4.8, y0 + 3.0, sx + 4.3, last ? y0 + 7.2 : y0 + 4.6);
        p.drawPath(f);
    }
    p.restore();
}

} // namespace

void drawGlyph(QPainter &p, Glyph g, QPointF baseLeft, const QColor &c, double scale)
{
    if (g == Glyph::None)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(baseLeft);
    p.scale(scale, scale);
    const QPointF head(4.2, -3.0);
    switch (g) {
    case Glyph::None:
        break;
    case Glyph::Whole: {
        // Engraved whole note: a wide head with an inner oval tilted the other way.
        QPainterPath outer = ellipsePath(QPointF(5.0, -3.4), 5.0, 3.4, 0.0);
        outer = outer.subtracted(ellipsePath(QPointF(5.0, -3.4), 2.0, 2.9, -35.0));
        p.fillPath(outer, c);
        break;
    }
    case Glyph::Half:
        drawNote(p, head, true, 0, c);
        break;
    case Glyph::DottedQuarter:
        drawNote(p, head, false, 0, c);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(head.x() + 7.2, head.y() - 0.6), 1.35, 1.35);
        break;
    case Glyph::Triplet: {
        // Three eighths under one beam, with the tuplet number above.
        constexpr double stemLength = 12.0;
        const double heads[3] = {3.9, 11.1, 18.3};
        for (double hx : heads)
            drawNote(p, QPointF(hx, -3.0), false, 0, c, stemLength);
        const double beamLeft = heads[0] + 3.3 - 0.6;
        const double beamRight = heads[2] + 3.3 + 0.6;
        p.fillRect(QRectF(beamLeft, -3.0 - stemLength, beamRight - beamLeft, 2.4), c);
        p.setFont(font(9, true));
        p.setPen(c);
        p.drawText(QRectF(beamLeft, -3.0 - stemLength - 11.0, beamRight - beamLeft, 10.0),
                   Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("3"));
        break;
    }
    case Glyph::Room: {
        // A room outline with two reflection arcs inside.
        p.setPen(QPen(c, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.6, -13.4, 13.0, 12.8), 2.0, 2.0);
        p.setPen(QPen(c, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(0.5, -10.5, 7.0, 7.0), -60 * 16, 120 * 16);
        p.drawArc(QRectF(-2.5, -13.5, 13.0, 13.0), -50 * 16, 100 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(3.2, -7.0), 1.3, 1.3);
        break;
    }
    default: // the quarter and the flagged notes
        drawNote(p, head, false, flagCount(g), c);
        break;
    }
    p.restore();
}

double labelBaseline(const QRect &label)
{
    return label.top() + 16.5;
}

void drawValueColumn(QPainter &p, const ValueColumn &column)
{
    const QFont captionFont = font(Role::Caption);
    const QFont nameFont = font(Role::Name);
    const QFont unitFont = font(Role::Unit);
    const QString unit = shownText(column.unit, Role::Unit);
    for (const ValueRow &row : column.rows) {
        const QRectF label(row.label);
        const double baseline = labelBaseline(row.label);
        if (column.bandRight > column.bandLeft)
            drawWell(p,
                     QRectF(column.bandLeft, label.top() - 3.5, column.bandRight - column.bandLeft,
                            label.height() + 7.0),
                     6.0);
        drawGlyph(p, row.caption.glyph, QPointF(column.glyphX, baseline + 1.5), Colour::kAccent,
                  kRowGlyphScale);
        if (!row.caption.caption.name.empty())
            drawText(p, shownText(row.caption.caption.name, Role::Name),
                     QPointF(column.nameX, baseline), Anchor::Left, nameFont, colour(Role::Name));
        drawText(p, shownText(row.caption.caption.text, Role::Caption),
                 QPointF(label.left() - kCaptionGap, baseline), Anchor::Right, captionFont,
                 colour(Role::Caption));
        drawText(p, unit, QPointF(label.left() + label.width() + kUnitGap, baseline), Anchor::Left,
                 unitFont, colour(Role::Unit));
    }
}

void drawLegendColumn(QPainter &p, const LegendColumn &column)
{
    const QFont f = font(Role::Legend);
    const double halfCap = QFontMetricsF(f).capHeight() / 2.0;
    const std::size_t count = std::min(column.boxes.size(), column.texts.size());
    for (std::size_t i = 0; i < count; ++i)
        drawText(p, shownText(column.texts[i], Role::Legend),
                 QPointF(column.boxes[i].x() + 16.0 + 6.0, column.boxes[i].y() + 8.5 + halfCap),
                 Anchor::Left, f, colour(Role::Legend));
}

void fillBackdrop(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, Colour::kBackdropTop);
    g.setColorAt(1.0, Colour::kBackdropBottom);
    p.fillRect(r, g);
}

} // namespace picgen
