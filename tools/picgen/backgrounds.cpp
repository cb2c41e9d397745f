// The main window's backdrop and the backgrounds of the note table, the
// compressor page and the reverb page. Everything below is in window
// coordinates: each picture translates its painter to the place where the
// window shows it. Where a picture stands and where its captions meet the
// value labels come from the window's control table, so that moving a control
// moves what is drawn for it.

#include "layout_lookup.h"
#include "pictures.h"
#include "style.h"

#include "main_window/principal_captions.h"
#include "main_window/principal_layout.h"
#include "panels/fondo_comp_layout.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace picgen {

namespace {

// A control of the main window by name.
consteval const ostrik::ControlRow &control(std::string_view name)
{
    return controlIn(kPrincipalControls, name);
}

consteval QRect labelRect(std::string_view name)
{
    return rectIn(kPrincipalControls, name);
}

consteval QPointF topLeft(std::string_view name)
{
    return topLeftIn(kPrincipalControls, name);
}

constexpr QPointF kNoteTableAt = topLeft("AAFondoTABNORMALES");
// The compressor panel shows its picture on a canvas set a little into the panel.
constexpr QPointF kCompressorAt
    = topLeft("FondoCOMP1") + QPointF(topLeftIn(fondo_comp_layout::kControls, "Canvas1"));
constexpr QPointF kReverbAt = topLeft("FondoReverb_A");

namespace captions = principal_captions;

// A value label of the window and what the picture paints beside it: its caption, as
// readers also hear it, and a glyph.
consteval ValueRow valueRow(std::string_view label, Glyph glyph)
{
    return {labelRect(label), {glyph, captions::captionOf(label).caption}};
}

// The caption above the tempo field, "Tempo · BPM".
constexpr auto kTempoCaptionChars = [] {
    constexpr std::string_view dot = " \xc2\xb7 ";
    std::array<char, captions::kTempo.size() + dot.size() + captions::kBeatsPerMinute.size()>
        chars{};
    auto at = std::copy(captions::kTempo.begin(), captions::kTempo.end(), chars.begin());
    at = std::copy(dot.begin(), dot.end(), at);
    std::copy(captions::kBeatsPerMinute.begin(), captions::kBeatsPerMinute.end(), at);
    return chars;
}();
constexpr std::string_view kTempoCaption{kTempoCaptionChars.data(), kTempoCaptionChars.size()};

// ---------------------------------------------------------------- main window

// The light faded waveform that fills the empty middle of the header.
void drawHeaderWave(QPainter &p)
{
    constexpr double left = 300.0;
    constexpr double right = 432.0;
    constexpr double centre = 41.0;
    QPainterPath wave;
    constexpr int steps = 264;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double x = left + (right - left) * t;
        const double envelope = std::sin(t * std::numbers::pi) * (0.55 + 0.45 * std::sin(t * 9.0));
        const double y = centre - 17.0 * envelope * std::sin(t * 46.0);
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    QLinearGradient fade(left, 0, right, 0);
    QColor c = Colour::kAccent;
    c.setAlpha(0);
    fade.setColorAt(0.0, c);
    c.setAlpha(70);
    fade.setColorAt(0.5, c);
    c.setAlpha(0);
    fade.setColorAt(1.0, c);
    p.save();
    p.setPen(QPen(QBrush(fade), 1.3));
    p.drawPath(wave);
    p.restore();
}

constexpr std::array kFondoTexts{
    // Caption of the tempo field, just above the frame the program draws round it.
    Text{kTempoCaption, control("Rectangle1").left + 1.0, control("Rectangle1").top - 5.0,
         Anchor::Left, Role::Heading},
};

} // namespace

void paintFondo(QPainter &p, QSize size)
{
    const double w = size.width();
    fillBackdrop(p, QRectF(0, 0, w, size.height()));

    // Header band: white, an accent strip on top, a hairline where the
    // program's separator closes it.
    QLinearGradient header(0, 0, 0, 100);
    header.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    header.setColorAt(1.0, QColor(0xF7, 0xF9, 0xFC));
    p.fillRect(QRectF(0, 0, w, 100), header);
    QLinearGradient strip(0, 0, w, 0);
    strip.setColorAt(0.0, Colour::kAccent);
    strip.setColorAt(1.0, Colour::kAccentLight);
    p.fillRect(QRectF(0, 0, w, 3), strip);
    p.fillRect(QRectF(0, 100, w, 1), Colour::kCardBorder);
    drawHeaderWave(p);
    drawTexts(p, kFondoTexts);

    // The pane of the tab panel's pages, under the row of tabs.
    drawCard(p, QRectF(20.5, 448.5, 619.0, 311.0), 6.0);

    // Footer band, dark enough for the light grey copyright and version texts.
    QLinearGradient footer(0, 766, 0, 800);
    footer.setColorAt(0.0, Colour::kFooter);
    footer.setColorAt(1.0, Colour::kFooterEdge);
    p.fillRect(QRectF(0, 766, w, 34), footer);
    p.fillRect(QRectF(0, 766, w, 1), Colour::kAccentDark);
}

// ----------------------------------------------------------- note-length table

namespace {

// One picture serves the pages of all three note families. On the straight
// page the two shortest values have narrower labels that end where the wider
// ones of the other pages do, so their captions stand against the wider ones.
constexpr std::array kNoteLeftRows{
    valueRow("Redonda_MS_", Glyph::Whole),   valueRow("Blanca_MS_", Glyph::Half),
    valueRow("Negra_MS_", Glyph::Quarter),   valueRow("Corchea_MS_", Glyph::Eighth),
    valueRow("Extra1_MS_D", Glyph::Note256),
};

constexpr std::array kNoteRightRows{
    valueRow("SemiCor_MS_", Glyph::Sixteenth),    valueRow("Fusa_MS_", Glyph::ThirtySecond),
    valueRow("SemiFusa_MS_", Glyph::SixtyFourth), valueRow("Garra_MS_", Glyph::Note128),
    valueRow("Extra2_MS_D", Glyph::Note512),
};

// A faint metronome in line art, the mark of the logo, filling the free end of
// the table beside the shorter column.
void drawMetronome(QPainter &p, const QRectF &area)
{
    const double cx = area.center().x();
    const double bottom = area.bottom();
    const double h = area.height();
    QColor line = Colour::kAccent;
    line.setAlpha(70);
    QColor fill = Colour::kAccent;
    fill.setAlpha(14);
    QPainterPath body;
    body.moveTo(cx - area.width() * 0.42, bottom);
    body.lineTo(cx - area.width() * 0.16, bottom - h * 0.86);
    body.quadTo(cx, bottom - h * 0.93, cx + area.width() * 0.16, bottom - h * 0.86);
    body.lineTo(cx + area.width() * 0.42, bottom);
    body.closeSubpath();
    p.save();
    p.setPen(QPen(line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(body);
    // The scale window behind the pendulum, and the plinth.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(cx - area.width() * 0.36, bottom - h * 0.2),
               QPointF(cx + area.width() * 0.36, bottom - h * 0.2));
    p.setBrush(line);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(cx - area.width() * 0.48, bottom - 1.0, area.width() * 0.96, 4.0), 2.0,
                      2.0);
    // The pendulum, swung to the right, with its sliding weight.
    const QPointF pivot(cx, bottom - h * 0.26);
    const QPointF tip(cx + area.width() * 0.2, bottom - h * 0.98);
    p.setPen(QPen(line, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    const QPointF weight = pivot + (tip - pivot) * 0.62;
    p.save();
    p.translate(weight);
    p.rotate(std::atan2(tip.x() - pivot.x(), pivot.y() - tip.y()) * 180.0 / std::numbers::pi);
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawRoundedRect(QRectF(-6.0, -4.0, 12.0, 8.0), 2.0, 2.0);
    p.restore();
    p.drawEllipse(pivot, 3.0, 3.0);
    p.restore();
}

constexpr std::array kNoteTableTexts{
    Text{captions::kNoteLengths, 40, 189, Anchor::Left, Role::Heading},
    Text{"milliseconds \xc2\xb7 click a value to copy it", 622, 189, Anchor::Right, Role::Hint},
};

} // namespace

void paintNoteTable(QPainter &p, QSize size)
{
    p.translate(-kNoteTableAt);
    // The card starts below the picture's top so that the family buttons, which
    // the program lays over that edge (y 139 to 170), sit astride its border.
    const QRectF card(kNoteTableAt.x() + 0.5, 157.5, size.width() - 3.0, 237.0);
    drawCard(p, card, 10.0);
    drawTexts(p, kNoteTableTexts);
    drawRule(p, 36, 626, 199.5, Colour::kWellBorder);
    drawValueColumn(p, {34, 311, 42, 62, captions::kMilliseconds, kNoteLeftRows});
    drawValueColumn(p, {317, 524, 323, 0, captions::kMilliseconds, kNoteRightRows});
    // The shortest values stand apart, below a dashed rule.
    drawRule(p, 36, 522, 340.5, Colour::kWellBorder, true);
    drawMetronome(p, QRectF(546, 222, 66, 146));
}

// ---------------------------------------------------------------- compressor

namespace {

constexpr std::array kAttackRows{
    valueRow("Ataque1", Glyph::Note256),
    valueRow("Ataque2", Glyph::Note128),
    valueRow("Ataque3", Glyph::SixtyFourth),
    valueRow("Ataque4", Glyph::ThirtySecond),
};

// The fourth release is the sum 1/16 + 1/64 + 1/128; the heading row explains it.
constexpr std::array kReleaseRows{
    valueRow("Release1", Glyph::Note128),
    valueRow("Release2", Glyph::SixtyFourth),
    valueRow("Release3", Glyph::Sixteenth),
    valueRow("Release4", Glyph::Sixteenth),
};

constexpr std::array kHoldLeftRows{
    valueRow("Hold1", Glyph::None),
    valueRow("Hold2", Glyph::None),
};
constexpr std::array kHoldRightRows{
    valueRow("Hold3", Glyph::None),
    valueRow("Hold4", Glyph::None),
};

constexpr std::array kCompressorTexts{
    Text{"long = 1/16+1/64+1/128", 541, 500, Anchor::Right, Role::Hint},
};

constexpr std::array kCompressorHeadings{
    Text{captions::kAttack, 142, 500, Anchor::Left, Role::Heading},
    Text{captions::kRelease, 347, 500, Anchor::Left, Role::Heading},
    Text{captions::kHold, 142, 684, Anchor::Left, Role::Heading},
};

} // namespace

void paintCompressor(QPainter &p, QSize size)
{
    p.fillRect(QRectF(0, 0, size.width(), size.height()), Colour::kCard);
    p.translate(-kCompressorAt);
    drawHeadings(p, kCompressorHeadings);
    drawTexts(p, kCompressorTexts);
    constexpr std::string_view ms = captions::kMilliseconds;
    drawValueColumn(p, {136, 334, 142, 0, ms, kAttackRows});
    drawValueColumn(p, {341, 546, 347, 0, ms, kReleaseRows});
    drawValueColumn(p, {136, 334, 142, 0, ms, kHoldLeftRows});
    drawValueColumn(p, {341, 546, 347, 0, ms, kHoldRightRows});
}

// ---------------------------------------------------------------------- reverb

namespace {

constexpr std::array kReverbLeftRows{
    valueRow("Redonda_Reverb_1", Glyph::Whole),
    valueRow("Blanca_Reverb_1", Glyph::Half),
    valueRow("Negra_Reverb_1", Glyph::Quarter),
    valueRow("Corchea_Reverb_1", Glyph::Eighth),
};

constexpr std::array kReverbRightRows{
    valueRow("VeryLongReverb_1", Glyph::Whole),
    valueRow("Cuadrada_Reverb_1", Glyph::Whole),
    valueRow("Sala_Reverb_2", Glyph::Room),
    valueRow("Sala_Reverb_1", Glyph::Room),
};

constexpr std::array kReverbHeadings{
    Text{captions::kReverbDecay, 40, 482, Anchor::Left, Role::Heading},
    Text{captions::kEarlyReflections, 463, 673, Anchor::Left, Role::Heading},
};

// The program writes the "Pre-Delay" headings, the mode names and "DL1".."DL6";
// the picture adds the mode heading between the two pre-delay columns.
constexpr std::array kReverbTexts{
    Text{"note length minus pre-delay \xc2\xb7 all times in ms", 622, 482, Anchor::Right,
         Role::Hint},
    Text{"Mode", 245, 674, Anchor::Centre, Role::SubHeading},
};

// A reverb's response drawn small: the direct sound, the pre-delay gap, a few
// early reflections and the decaying tail. Decoration for the free end of the rows.
void drawReverbResponse(QPainter &p, const QRectF &area)
{
    const double floor = area.bottom();
    const double h = area.height();
    QColor strong = Colour::kAccent;
    strong.setAlpha(90);
    p.save();
    p.setPen(QPen(strong, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(area.left() + 1.0, floor), QPointF(area.left() + 1.0, floor - h));
    constexpr std::array reflections{0.46, 0.33, 0.38, 0.24};
    for (std::size_t i = 0; i < reflections.size(); ++i) {
        const double x = area.left() + area.width() * (0.22 + 0.07 * double(i));
        p.drawLine(QPointF(x, floor), QPointF(x, floor - h * reflections[i]));
    }
    // The tail: an exponential envelope, filled with a fading tint.
    const double start = area.left() + area.width() * 0.5;
    QPainterPath tail;
    tail.moveTo(start, floor);
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        tail.lineTo(start + (area.right() - start) * t, floor - h * 0.3 * std::exp(-3.2 * t));
    }
    tail.lineTo(area.right(), floor);
    tail.closeSubpath();
    QLinearGradient fade(start, 0, area.right(), 0);
    QColor c = Colour::kAccent;
    c.setAlpha(60);
    fade.setColorAt(0.0, c);
    c.setAlpha(8);
    fade.setColorAt(1.0, c);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPath(tail);
    p.setPen(QPen(Colour::kWellBorder, 1.0));
    p.drawLine(QPointF(area.left(), floor + 0.5), QPointF(area.right(), floor + 0.5));
    p.restore();
}

} // namespace

void paintReverb(QPainter &p, QSize size)
{
    p.fillRect(QRectF(0, 0, size.width(), size.height()), Colour::kCard);
    p.translate(-kReverbAt);
    // Soft panels behind the pre-delay columns and the early reflections,
    // which the program fills with its own labels and boxes.
    drawWell(p, QRectF(30.5, 652.5, 407.0, 97.0), 8.0);
    drawWell(p, QRectF(444.5, 652.5, 183.0, 97.0), 8.0);
    drawHeadings(p, kReverbHeadings);
    drawTexts(p, kReverbTexts);
    drawValueColumn(p, {36, 266, 42, 60, captions::kMilliseconds, kReverbLeftRows});
    drawValueColumn(p, {300, 560, 308, 326, captions::kMilliseconds, kReverbRightRows});
    drawReverbResponse(p, QRectF(566, 508, 54, 98));
}

} // namespace picgen
