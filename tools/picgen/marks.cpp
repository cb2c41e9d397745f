// Small pictures: the image check box, the note-family buttons, the logo (also
// the application icon) and the mouse pictogram.

#include "pictures.h"
#include "style.h"

#include "main_window/principal_captions.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace picgen {

// --------------------------------------------------------------- check box

namespace {

// The box inside the 16 x 17 picture, centred.
constexpr QRectF kCheckBox{1.5, 2.0, 13.0, 13.0};

void paintCheck(QPainter &p, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1B, 0x2A, 0x3A, 18));
    p.drawRoundedRect(kCheckBox.translated(0, 1.0), 3.5, 3.5);
    QLinearGradient fill(kCheckBox.topLeft(), kCheckBox.bottomLeft());
    if (on) {
        fill.setColorAt(0.0, QColor(0x2A, 0x98, 0xC6));
        fill.setColorAt(1.0, Colour::kAccentDark);
        p.setPen(QPen(Colour::kAccentDark, 1.0));
    } else {
        fill.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
        fill.setColorAt(1.0, QColor(0xEE, 0xF2, 0xF6));
        p.setPen(QPen(QColor(0x8F, 0x9D, 0xAE), 1.0));
    }
    p.setBrush(fill);
    p.drawRoundedRect(kCheckBox, 3.5, 3.5);
    if (!on)
        return;
    QPainterPath tick;
    tick.moveTo(4.6, 8.7);
    tick.lineTo(7.1, 11.2);
    tick.lineTo(11.5, 5.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

} // namespace

void paintCheckOn(QPainter &p, QSize)
{
    paintCheck(p, true);
}

void paintCheckOff(QPainter &p, QSize)
{
    paintCheck(p, false);
}

// ------------------------------------------------------- note-family buttons

namespace {

// One look per state: at rest quiet, under the mouse tinted, chosen filled.
struct ButtonLook
{
    QRgb top; // fill gradient
    QRgb bottom;
    QRgb border;
    QRgb text;
    QRgb glyph;
    int shadowAlpha;
    bool highlight; // a faint inner rim along the top gives the filled pill depth
};

// Each label stands at a contrast of 4.5:1 at least against its fill: the chosen fill
// starts dark enough for white.
constexpr std::array kLooks{
    ButtonLook{0xFFFFFF, 0xF1F4F8, 0xC5CFDB, 0x3A4656, 0x5D6876, 20, false},
    ButtonLook{0xF0F8FC, 0xDAEEF7, 0x1D82AF, 0x15668C, 0x1D82AF, 20, false},
    ButtonLook{0x1F7AA1, 0x176E98, 0x15668C, 0xFFFFFF, 0xFFFFFF, 34, true},
};

// A note family's button: its glyph, its label and its pictures, one per look.
struct FamilyButton
{
    Glyph glyph;
    double glyphScale;
    double glyphWidth; // at scale 1
    double glyphHeight; // at scale 1
    std::string_view label;
    std::array<ostrik::PictureId, kLooks.size()> pictures;
};

using enum ostrik::PictureId;
// clang-format off
constexpr std::array kFamilies{
    FamilyButton{Glyph::Quarter, 0.88, 8.7, 17.5, principal_captions::kFamilyNames[0],
                 {BTN_NORMAL_SOFT, BTN_NORMAL_MOVE, BTN_NORMAL_PRESS}},
    FamilyButton{Glyph::DottedQuarter, 0.88, 13.0, 17.5, principal_captions::kFamilyNames[1],
                 {BTNDottedSOFT, BTNDottedMOVE, BTNDottedPRESS}},
    FamilyButton{Glyph::Triplet, 0.72, 23.0, 25.5, principal_captions::kFamilyNames[2],
                 {BTNTRIPLETSOFT, BTNTRIPLETMOVE, BTNTRIPLETPRESS}},
};
// clang-format on

void paintFamilyButton(QPainter &p, QSize size, const FamilyButton &family, const ButtonLook &look)
{
    // The program lays the buttons four pixels above the card that holds them,
    // so the body leaves the top four rows free and survives clipping there.
    const QRectF body(0.5, 4.5, size.width() - 1.0, size.height() - 6.0);
    const double radius = body.height() / 2.0;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1B, 0x2A, 0x3A, look.shadowAlpha));
    p.drawRoundedRect(body.translated(0, 1.0), radius, radius);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, QColor(look.top));
    fill.setColorAt(1.0, QColor(look.bottom));
    p.setBrush(fill);
    p.setPen(QPen(QColor(look.border), 1.0));
    p.drawRoundedRect(body, radius, radius);
    if (look.highlight) {
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body.adjusted(1.0, 1.0, -1.0, -1.0), radius - 1.0, radius - 1.0);
    }

    const QFont f = font(Role::Button);
    const QString label = shownText(family.label, Role::Button);
    const double gap = 7.0;
    const double glyphW = family.glyphWidth * family.glyphScale;
    const double contentW = glyphW + gap + textWidth(label, f);
    const double x = body.center().x() - contentW / 2.0;
    const double mid = body.center().y();
    drawGlyph(p, family.glyph, QPointF(x, mid + family.glyphHeight * family.glyphScale / 2.0),
              QColor(look.glyph), family.glyphScale);
    drawText(p, label, QPointF(x + glyphW + gap, mid + 4.4), Anchor::Left, f, QColor(look.text));
}

} // namespace

std::vector<PictureJob> familyButtonJobs()
{
    std::vector<PictureJob> jobs;
    for (const FamilyButton &family : kFamilies)
        for (std::size_t i = 0; i < kLooks.size(); ++i)
            jobs.push_back(
                jobFor(family.pictures[i], [&family, &look = kLooks[i]](QPainter &p, QSize s) {
                    paintFamilyButton(p, s, family, look);
                }));
    return jobs;
}

// -------------------------------------------------------------------- logo

// A rounded square in the accent colours carrying a white ring, the "O" of the
// name, crossed by a metronome's pendulum. Drawn as vectors at every size.
void paintLogo(QPainter &p, QSize size)
{
    p.save();
    p.scale(size.width() / 100.0, size.height() / 100.0);
    const QRectF tile(2.0, 2.0, 96.0, 96.0);
    QLinearGradient bg(tile.topLeft(), tile.bottomRight());
    bg.setColorAt(0.0, QColor(0x32, 0xB9, 0xD6));
    bg.setColorAt(0.55, Colour::kAccent);
    bg.setColorAt(1.0, QColor(0x12, 0x4F, 0x74));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(tile, 23.0, 23.0);

    QRadialGradient gloss(QPointF(30.0, 18.0), 70.0);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 60));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawRoundedRect(tile, 23.0, 23.0);

    const QPointF centre(50.0, 51.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 8.5, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(centre, 27.0, 27.0);

    // The pendulum swings from a pivot low in the ring out through its rim.
    const QPointF pivot(50.0, 66.0);
    const QPointF tip(68.0, 20.0);
    p.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    const QPointF weight = pivot + (tip - pivot) * 0.52;
    p.save();
    p.translate(weight);
    p.rotate(21.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-6.0, -3.6, 12.0, 7.2), 2.2, 2.2);
    p.restore();
    p.setBrush(Qt::white);
    p.drawEllipse(pivot, 3.6, 3.6);
    p.restore();
}

// ------------------------------------------------------------------- mouse

// A computer mouse with its cable, tilted like a hand holds it.
void paintMouse(QPainter &p, QSize size)
{
    p.save();
    p.translate(size.width() / 2.0 + 3.0, size.height() / 2.0 + 1.0);
    p.rotate(-18.0);
    const QRectF body(-7.5, -11.5, 15.0, 23.0);
    p.setPen(QPen(Colour::kCaption, 1.4));
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0.0, Qt::white);
    fill.setColorAt(1.0, QColor(0xE3, 0xE9, 0xF0));
    p.setBrush(fill);
    p.drawRoundedRect(body, 7.5, 7.5);
    p.drawLine(QPointF(-7.3, -3.0), QPointF(7.3, -3.0));
    p.drawLine(QPointF(0.0, -11.3), QPointF(0.0, -3.0));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kAccent);
    p.drawRoundedRect(QRectF(-1.3, -9.5, 2.6, 4.6), 1.3, 1.3);
    QPainterPath cable;
    cable.moveTo(0.0, -11.5);
    cable.cubicTo(0.5, -16.0, -8.0, -14.0, -13.0, -18.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Colour::kCaption, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    p.restore();
}

} // namespace picgen
