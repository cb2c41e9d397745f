// Every text a label shows is drawn whole and apart from its neighbours: no glyph
// runs into the left or right edge of its label, whichever text the label can show,
// and each value keeps a clear gap to the caption before it and the unit after it.
// The tempo field's hint stays inside the field in the same way.

#include "calculator_test.h"
#include "modal_windows.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/png_reader.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QStackedWidget>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using ostrik::Label;

// The first and last of the columns [0, width) where `isInk(x, y)` holds for a row y
// in [top, bottom); nullopt when there is none.
template<class IsInk>
std::optional<std::pair<int, int>> inkColumns(int width, int top, int bottom, IsInk isInk)
{
    std::optional<std::pair<int, int>> columns;
    for (int x = 0; x < width; ++x)
        for (int y = top; y < bottom; ++y)
            if (isInk(x, y)) {
                if (!columns)
                    columns = std::pair(x, x);
                columns->second = x;
                break;
            }
    return columns;
}

// The first and last columns of a label's ink, in device pixels from the label's left
// edge, as far as the text reaches: the label is grabbed widened by kRoom on either
// side, with its text area narrowed back by as much, so that it lays its text out as
// before but clips none of it. A label paints nothing but its text: grabbed alone it
// stands on its palette's window colour, and every pixel of another colour is ink.
constexpr int kRoom = 20;

// The label grabbed so, and the colour it stands on.
struct Grab
{
    QImage shot;
    QRgb ground;
};

Grab grabWithRoom(Label *label)
{
    const QRect geometry = label->geometry();
    const QMargins margins = label->contentsMargins();
    label->setGeometry(geometry.adjusted(-kRoom, 0, kRoom, 0));
    label->setContentsMargins(margins + QMargins(kRoom, 0, kRoom, 0));
    QImage shot = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    label->setContentsMargins(margins);
    label->setGeometry(geometry);
    return {shot, label->palette().color(QPalette::Window).rgb()};
}

std::optional<std::pair<int, int>> labelInk(Label *label)
{
    const Grab grab = grabWithRoom(label);
    const QImage &shot = grab.shot;
    const QRgb ground = grab.ground;
    auto ink = inkColumns(shot.width(), 0, shot.height(),
                          [&](int x, int y) { return shot.pixel(x, y) != ground; });
    const int room = int(kRoom * shot.devicePixelRatio());
    if (ink)
        ink = std::pair(ink->first - room, ink->second - room);
    return ink;
}

// Where a label's ink lies, in the label's coordinates, grabbed as labelInk() grabs it:
// [left, right) and [top, bottom) in logical pixels.
std::optional<QRectF> labelInkBox(Label *label)
{
    const Grab grab = grabWithRoom(label);
    const QImage &shot = grab.shot;
    const QRgb ground = grab.ground;
    const auto isInk = [&](int x, int y) { return shot.pixel(x, y) != ground; };
    const auto columns = inkColumns(shot.width(), 0, shot.height(), isInk);
    if (!columns)
        return std::nullopt;
    int top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = columns->first; x <= columns->second; ++x)
            if (isInk(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    const qreal ratio = shot.devicePixelRatio();
    return QRectF(QPointF(columns->first, top) / ratio,
                  QPointF(columns->second + 1, bottom + 1) / ratio)
        .translated(-kRoom, 0);
}

// A control's width in device pixels.
int deviceWidth(const QWidget *control)
{
    return int(control->width() * control->devicePixelRatioF());
}

// Every label of a window or panel, and of the panels it holds.
std::vector<Label *> labelsOf(const ostrik::ControlHost *host)
{
    std::vector<Label *> labels;
    for (QWidget *control : host->controls()) {
        if (auto *label = qobject_cast<Label *>(control))
            labels.push_back(label);
        else if (auto *inner = qobject_cast<ostrik::ControlHost *>(control))
            for (Label *innerLabel : labelsOf(inner))
                labels.push_back(innerLabel);
    }
    return labels;
}

const ostrik::ControlHost *hostOf(const QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (auto *host = qobject_cast<const ostrik::ControlHost *>(w))
            return host;
    return nullptr;
}

// What the label was laid out with, before the program wrote into it.
QString laidOutText(const Label *label)
{
    const ostrik::ControlRow *row = hostOf(label)->rowOf(label);
    return QString::fromUtf8(row->text.data(), qsizetype(row->text.size()));
}

// The widest texts each label of the main window and its panels shows, over every
// tempo from 30 to 300 BPM in every note family and pre-delay mode, and over every
// note, octave and numbering of the two panels: per label the text of the widest
// advance and the text of the widest ink, in the label's own font.
class WidestTexts
{
public:
    explicit WidestTexts(Principal *w)
        : m_labels(labelsOf(w))
    {
        for (int tempo = 30; tempo <= 300; ++tempo) {
            m_tempo = tempo;
            w->YourTEMPO()->setText(QString::number(tempo));
            QTest::mouseClick(w->Calcular(), Qt::LeftButton);
            for (ostrik::Canvas *family : {w->BTNNORMAL(), w->BTNDOTTED(), w->BTNTRIPLET()}) {
                QTest::mouseClick(family, Qt::LeftButton);
                for (ostrik::Canvas *mode : w->preDelayBoxes()) {
                    QTest::mouseClick(mode, Qt::LeftButton);
                    record();
                }
            }
        }
        sweepPanel(w->Frequencies1());
        sweepPanel(w->Harmonics1());
    }

    // The texts to try on a label: none for a label whose text no calculation changes.
    QStringList of(Label *label) const
    {
        QStringList texts;
        const QSet<QString> &shown = m_texts.value(label);
        if (shown.size() < 2)
            return texts;
        const QFontMetricsF metrics(label->font());
        const auto advance
            = [&](const QString &text) { return std::pair(metrics.horizontalAdvance(text), text); };
        const auto ink = [&](const QString &text) {
            return std::pair(metrics.tightBoundingRect(text).width(), text);
        };
        QString byAdvance = *shown.begin(), byInk = byAdvance;
        for (const QString &text : shown) {
            if (advance(text) > advance(byAdvance))
                byAdvance = text;
            if (ink(text) > ink(byInk))
                byInk = text;
        }
        texts << byAdvance;
        if (byInk != byAdvance)
            texts << byInk;
        return texts;
    }

private:
    template<class Panel>
    void sweepPanel(Panel *panel)
    {
        for (ostrik::Canvas *numbering : panel->numberingBoxes()) {
            QTest::mouseClick(numbering, Qt::LeftButton);
            for (ostrik::Canvas *octave : panel->octaveBoxes()) {
                QTest::mouseClick(octave, Qt::LeftButton);
                for (ostrik::Canvas *note : panel->noteBoxes()) {
                    QTest::mouseClick(note, Qt::LeftButton);
                    record();
                }
            }
        }
    }

    void record()
    {
        for (Label *label : m_labels)
            m_texts[label].insert(label->text());
        recordSizes();
    }

    // The sizes each group of values is drawn at now.
    void recordSizes()
    {
        QHash<int, QList<qreal>> sizes;
        for (Label *label : m_labels)
            if (const int group = hostOf(label)->rowOf(label)->sizeGroup; group > 0)
                sizes[group] << label->drawnFont().pointSizeF();
        for (auto group = sizes.cbegin(); group != sizes.cend(); ++group) {
            const auto [least, most] = std::minmax_element(group->cbegin(), group->cend());
            GroupSizes &seen = m_groupSizes[group.key()];
            seen.smallest = qMin(seen.smallest, *least);
            if (*most - *least > seen.widestSpread) {
                seen.widestSpread = *most - *least;
                seen.where
                    = QStringLiteral("%1 BPM, %2 pt to %3 pt").arg(m_tempo).arg(*least).arg(*most);
            }
        }
    }

public:
    // Over the whole sweep, per size group: the smallest size drawn, and the widest
    // spread of sizes at one moment.
    struct GroupSizes
    {
        qreal smallest = 1000;
        qreal widestSpread = 0;
        QString where;
    };
    const QHash<int, GroupSizes> &groupSizes() const { return m_groupSizes; }

private:
    std::vector<Label *> m_labels;
    QHash<Label *, QSet<QString>> m_texts;
    QHash<int, GroupSizes> m_groupSizes;
    int m_tempo = 0;
};

// The main window after the sweep, shared by the tests below: the sweep takes a while.
class LabelInk : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_window = freshPrincipal();
        s_widest = new WidestTexts(s_window);
    }
    static void TearDownTestSuite()
    {
        delete s_widest;
        s_widest = nullptr;
    }

    static inline Principal *s_window = nullptr;
    static inline WidestTexts *s_widest = nullptr;
};

// Every glyph lies inside its label: no ink reaches past either edge, where the label
// would cut it off.
void expectWhole(Label *label, const QString &text)
{
    const QString before = label->text();
    label->setText(text);
    SCOPED_TRACE(QStringLiteral("%1 showing \"%2\"").arg(label->objectName(), text).toStdString());
    const auto ink = labelInk(label);
    const int right = deviceWidth(label) - 1;
    if (!text.trimmed().isEmpty()) {
        EXPECT_TRUE(ink.has_value()) << "no text drawn";
    }
    if (ink) {
        EXPECT_GE(ink->first, 0) << "ink cut off at the left edge";
        EXPECT_LE(ink->second, right) << "ink cut off at the right edge " << right;
    }
    label->setText(before);
}

TEST_F(LabelInk, EveryLabelOfTheMainWindowShowsItsTextsWhole)
{
    for (Label *label : labelsOf(s_window)) {
        QStringList texts{laidOutText(label), label->text()};
        texts << s_widest->of(label);
        texts.removeDuplicates();
        for (const QString &text : texts)
            expectWhole(label, text);
    }
}

TEST(LabelInkSecondary, EveryLabelOfTheSecondaryWindowsShowsItsTextsWhole)
{
    FakeOutsideWorld world;
    Principal::instance(); // its opening sets the version that the about box shows
    int labels = 0;
    for (ostrik::WindowGetter getter : kEverySecondaryWindow) {
        ostrik::ModalWindow *window = getter();
        SCOPED_TRACE(window->windowTitle().toStdString());
        for (Label *label : labelsOf(window)) {
            QStringList texts{laidOutText(label), label->text()};
            texts.removeDuplicates();
            for (const QString &text : texts)
                expectWhole(label, text);
            ++labels;
        }
        window->close();
    }
    settleDeletions();
    EXPECT_GE(labels, 7); // at least the about box's five and the update notice's two
}

// The values of a group (a column of note lengths, the compressor's attacks, the reverb
// rows, the pre-delays, the early reflections, the harmonics) are drawn at one size at
// every tempo, in every note family and pre-delay mode, and never smaller than 9 points.
constexpr qreal kSmallestValuePoints = 9.0;

TEST_F(LabelInk, EachGroupOfValuesIsDrawnAtOneReadableSize)
{
    const auto &groups = s_widest->groupSizes();
    EXPECT_EQ(groups.size(), 13);
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        SCOPED_TRACE(QStringLiteral("size group %1").arg(group.key()).toStdString());
        EXPECT_EQ(group->widestSpread, 0.0) << "mixed sizes at " << group->where.toStdString();
        EXPECT_GE(group->smallest, kSmallestValuePoints);
    }
}

// Shows the page, of every page panel on the way, that holds `control`.
void showPagesOf(QWidget *control)
{
    for (QWidget *w = control; w->parentWidget(); w = w->parentWidget())
        if (auto *pages = qobject_cast<QStackedWidget *>(w->parentWidget()))
            pages->setCurrentWidget(w);
}

// How far the ink of a value label, at the widest texts it shows, stays at least from
// the nearest ink beside it in the window: the caption before it, the unit after it.
// What lies beside it are the dark pixels of the window drawn without the label.
constexpr int kClearGap = 4;
constexpr int kLookAside = 40;

TEST_F(LabelInk, EveryValueKeepsAClearGapToItsCaptionAndUnit)
{
    s_window->show();
    int checked = 0;
    for (Label *label : labelsOf(s_window)) {
        const QStringList texts = s_widest->of(label);
        if (texts.isEmpty())
            continue;
        showPagesOf(label);
        if (!label->isVisibleTo(s_window))
            continue;
        const QRect box(label->mapTo(s_window, QPoint(0, 0)), label->size());
        label->hide();
        const QImage beside = s_window->grab(box.adjusted(-kLookAside, 0, kLookAside, 0)).toImage();
        label->show();
        const int aside = int(kLookAside * beside.devicePixelRatio());
        const int gap = int(kClearGap * beside.devicePixelRatio());
        const int rows = beside.height();
        for (const QString &text : texts) {
            const QString shown = label->text();
            label->setText(text);
            SCOPED_TRACE(
                QStringLiteral("%1 showing \"%2\"").arg(label->objectName(), text).toStdString());
            const auto ink = labelInk(label);
            ASSERT_TRUE(ink.has_value());
            // In the columns of `beside`; what lies left of the middle of the value's ink
            // is before it, the rest after it. The top and bottom rows are left out: a
            // band behind the row may have its border there.
            const int inkLeft = aside + ink->first;
            const int inkRight = aside + ink->second;
            const int middle = (inkLeft + inkRight) / 2;
            const auto dark = [&](int x, int y) { return qGray(beside.pixel(x, y)) < 0xC0; };
            const auto preceding = inkColumns(middle, 2, rows - 2, dark);
            const auto following = inkColumns(beside.width() - middle, 2, rows - 2,
                                              [&](int x, int y) { return dark(middle + x, y); });
            if (preceding) {
                EXPECT_GE(inkLeft - preceding->second - 1, gap) << "gap to the caption";
            }
            if (following) {
                EXPECT_GE(middle + following->first - inkRight - 1, gap) << "gap to the unit";
            }
            label->setText(shown);
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
}

// Where the pictures put their texts, frames and marks (the accidentals of the note
// names), as the picture generator noted them while painting each picture at each of
// its scales, with the colour each text and mark was painted in.
struct PaintedBox
{
    enum Kind { Text, Frame, Mark };
    QString picture;
    int scale;
    Kind kind;
    QRectF box;
    QString text;
    QColor colour;
};

std::vector<PaintedBox> paintedBoxes()
{
    std::vector<PaintedBox> boxes;
    QFile file(QStringLiteral(OSTRIK_PICTURE_BOXES));
    if (!file.open(QIODevice::ReadOnly))
        return boxes;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() != 9)
            continue;
        const PaintedBox::Kind kind = f[2] == "text"   ? PaintedBox::Text
                                      : f[2] == "mark" ? PaintedBox::Mark
                                                       : PaintedBox::Frame;
        boxes.push_back({QString::fromUtf8(f[0]), f[1].toInt(), kind,
                         QRectF(QPointF(f[3].toDouble(), f[4].toDouble()),
                                QPointF(f[5].toDouble(), f[6].toDouble())),
                         QString::fromUtf8(f[7]), QColor(QString::fromUtf8(f[8]))});
    }
    return boxes;
}

// A text on the screen: painted in a picture, or shown by a label.
struct ShownText
{
    QString name;
    QRectF ink; // in the window's coordinates
    const Label *label = nullptr; // the label that shows it; none for a picture's text
};

// How far apart two boxes lie: the wider of the gaps across and down, negative when
// they overlap.
qreal gapBetween(const QRectF &a, const QRectF &b)
{
    const qreal across = std::max(a.left() - b.right(), b.left() - a.right());
    const qreal down = std::max(a.top() - b.bottom(), b.top() - a.bottom());
    return std::max(across, down);
}

// The margin every text keeps from any other text and from the edge of the frame it
// stands in (the row band, well or card round it, or else its picture).
constexpr qreal kTextMargin = 2.0;

// The texts and frames of the pictures shown in the window now, and the texts its
// labels can show, in the window's coordinates.
class ShownPage
{
public:
    // `backdrop`: the picture the window draws behind its controls itself, if any;
    // `widest`: the widest texts of its labels, where they change.
    ShownPage(ostrik::ControlHost *w, ostrik::PictureId backdrop,
              const std::vector<PaintedBox> &painted, const WidestTexts *widest)
    {
        const QRect inWindow = w->rect();
        const int scale = std::clamp(int(std::ceil(w->devicePixelRatioF())), 1, 3);
        if (backdrop != ostrik::PictureId::None)
            addPicture(backdrop, inWindow, painted, scale);
        else
            m_frames.push_back(QRectF(inWindow));
        for (ostrik::Canvas *canvas : w->findChildren<ostrik::Canvas *>()) {
            const QRect at(canvas->mapTo(w, QPoint()), canvas->size());
            if (!canvas->isVisibleTo(w) || !at.intersects(inWindow)
                || canvas->pictureId() == ostrik::PictureId::None)
                continue;
            // An image check box stands beside its legend like a text of its own.
            if (canvas->pictureId() == ostrik::PictureId::CheckON
                || canvas->pictureId() == ostrik::PictureId::CheckOFF) {
                m_boxes.push_back({QStringLiteral("check box ") + canvas->objectName(), at});
                continue;
            }
            addPicture(canvas->pictureId(), at, painted, scale);
        }
        for (Label *label : labelsOf(w)) {
            const QPoint at = label->mapTo(w, QPoint());
            if (!label->isVisibleTo(w) || !QRect(at, label->size()).intersects(inWindow))
                continue;
            QStringList texts{laidOutText(label), label->text()};
            if (widest)
                texts << widest->of(label);
            texts.removeDuplicates();
            const QString shown = label->text();
            for (const QString &text : texts) {
                label->setText(text);
                if (const auto ink = labelInkBox(label))
                    m_texts.push_back({QStringLiteral("%1 \"%2\"").arg(label->objectName(), text),
                                       ink->translated(at), label});
            }
            label->setText(shown);
        }
    }

    // Every text stays inside the smallest frame round its middle, by the margin.
    void expectTextsInsideTheirFrames() const
    {
        for (const ShownText &t : m_texts) {
            const QRectF *frame = nullptr;
            for (const QRectF &f : m_frames)
                if (f.contains(t.ink.center())
                    && (!frame || f.width() * f.height() < frame->width() * frame->height()))
                    frame = &f;
            ASSERT_NE(frame, nullptr) << t.name.toStdString();
            const QRectF inside
                = frame->adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
            EXPECT_TRUE(inside.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(t.ink))
                << t.name.toStdString() << " at " << describe(t.ink) << " against the edge of "
                << describe(*frame);
        }
    }

    // Texts of different labels or pictures keep the margin between them and from the
    // check boxes; the texts one label can show stand in turn, never together.
    void expectTextsApart() const
    {
        const auto expectApart = [](const ShownText &a, const ShownText &b) {
            EXPECT_GE(gapBetween(a.ink, b.ink), kTextMargin - 1e-6)
                << a.name.toStdString() << " at " << describe(a.ink) << " and "
                << b.name.toStdString() << " at " << describe(b.ink);
        };
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            for (std::size_t j = i + 1; j < m_texts.size(); ++j)
                if (!m_texts[i].label || m_texts[i].label != m_texts[j].label)
                    expectApart(m_texts[i], m_texts[j]);
            for (const ShownText &box : m_boxes)
                expectApart(m_texts[i], box);
        }
    }

    std::size_t textCount() const { return m_texts.size(); }

private:
    // The texts and frames of a picture shown in `at`, and its edges as a frame.
    void addPicture(ostrik::PictureId id, const QRect &at, const std::vector<PaintedBox> &painted,
                    int scale)
    {
        const QString picture = QString::fromLatin1(ostrik::kPictureNames[std::size_t(id)]);
        m_frames.push_back(QRectF(at));
        for (const PaintedBox &b : painted) {
            if (b.picture != picture || b.scale != scale)
                continue;
            const QRectF box = b.box.translated(at.topLeft());
            if (b.kind == PaintedBox::Text)
                m_texts.push_back({picture + QStringLiteral(" \"") + b.text + '"', box});
            else if (b.kind == PaintedBox::Frame)
                m_frames.push_back(box);
        }
    }

    static std::string describe(const QRectF &r)
    {
        return QStringLiteral("(%1, %2)-(%3, %4)")
            .arg(r.left())
            .arg(r.top())
            .arg(r.right())
            .arg(r.bottom())
            .toStdString();
    }

    std::vector<ShownText> m_texts;
    std::vector<ShownText> m_boxes; // the image check boxes
    std::vector<QRectF> m_frames;
};

// Every text a picture paints or a label shows keeps clear of every other text and of
// the edge of the row band, well or card it stands in, on every page of the window.
TEST_F(LabelInk, EveryTextKeepsClearOfOtherTextsAndOfItsFrame)
{
    const std::vector<PaintedBox> painted = paintedBoxes();
    ASSERT_FALSE(painted.empty()) << "no boxes in " << OSTRIK_PICTURE_BOXES;
    s_window->show();
    std::size_t texts = 0;
    for (int tab = 0; tab < s_window->COMPTAB()->pageCount(); ++tab) {
        s_window->COMPTAB()->selectPage(tab);
        for (int notes = 0; notes < s_window->PanelNotas()->count(); ++notes) {
            s_window->PanelNotas()->setSelectedPanelIndex(notes);
            SCOPED_TRACE(QStringLiteral("tab %1, note page %2").arg(tab).arg(notes).toStdString());
            // The main window draws its backdrop itself.
            const ShownPage page(s_window, ostrik::PictureId::FONDO, painted, s_widest);
            page.expectTextsInsideTheirFrames();
            page.expectTextsApart();
            texts += page.textCount();
        }
    }
    EXPECT_GT(texts, 300u);
}

TEST(LabelInkSecondary, EveryTextKeepsClearOfOtherTextsAndOfTheWindowEdge)
{
    FakeOutsideWorld world;
    Principal::instance(); // its opening sets the version that the about box shows
    for (ostrik::WindowGetter getter : kEverySecondaryWindow) {
        ostrik::ModalWindow *window = getter();
        SCOPED_TRACE(window->windowTitle().toStdString());
        const ShownPage page(window, ostrik::PictureId::None, {}, nullptr);
        page.expectTextsInsideTheirFrames();
        page.expectTextsApart();
        window->close();
    }
    settleDeletions();
}

// The contrast between two colours as WCAG 2.1 defines it, from 1 to 21: small text
// needs 4.5 at least to be read.
constexpr double kLeastContrast = 4.5;

double luminance(QRgb c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string hex(QRgb c)
{
    return QColor(c).name().toStdString();
}

// The tempo field as it shows its hint, grabbed with and without it, in one state of focus.
struct HintShots
{
    QImage withHint;
    QImage bare;
};

HintShots grabHint(ostrik::TextField *field)
{
    const QString hint = field->placeholderText();
    HintShots shots;
    shots.withHint = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    field->setPlaceholderText({});
    shots.bare = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    field->setPlaceholderText(hint);
    return shots;
}

// The hint's ink, the pixels it changes, keeps the margin from everything else the field
// draws (its border, its focus frame, its caret): within the margin round each pixel of
// the hint, the field without the hint shows nothing but its background. The hint's
// darkest pixel stands at a readable contrast against that background.
void expectHintClear(ostrik::TextField *field, const HintShots &shots)
{
    const QImage &bare = shots.bare;
    const QRgb ground = field->palette().color(QPalette::Base).rgb();
    const int margin = int(std::ceil(kTextMargin * bare.devicePixelRatio()));
    int inked = 0;
    QRgb darkest = ground;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            const QRgb ink = shots.withHint.pixel(x, y);
            if (ink == bare.pixel(x, y))
                continue;
            ++inked;
            if (contrast(ink, ground) > contrast(darkest, ground))
                darkest = ink;
            const QRect around = QRect(x - margin, y - margin, 2 * margin + 1, 2 * margin + 1)
                                     .intersected(bare.rect());
            if (around.size() != QSize(2 * margin + 1, 2 * margin + 1)) {
                ADD_FAILURE() << "the hint's ink reaches the field's edge at " << x << "," << y;
                return;
            }
            for (int v = around.top(); v <= around.bottom(); ++v)
                for (int u = around.left(); u <= around.right(); ++u)
                    if (bare.pixel(u, v) != ground) {
                        ADD_FAILURE()
                            << "the hint's ink at " << x << "," << y << " comes closer than "
                            << margin << " device pixels to the field's drawing at " << u << ","
                            << v << " (" << hex(bare.pixel(u, v)) << ")";
                        return;
                    }
        }
    ASSERT_GT(inked, 0) << "no hint shown";
    EXPECT_GE(contrast(darkest, ground), kLeastContrast)
        << "the hint's darkest ink " << hex(darkest) << " on " << hex(ground);
}

// The hint of the empty tempo field shows whole inside the field and clear of its caret,
// in the field's place and size as laid out, with the focus elsewhere and with the caret
// shown in the field.
TEST(TempoFieldHint, KeepsClearOfTheBorderAndTheCaret)
{
    Principal *w = freshPrincipal();
    ostrik::TextField *field = w->YourTEMPO();
    ASSERT_TRUE(field->text().isEmpty());
    ASSERT_EQ(field->placeholderText(), "Set Tempo");
    ASSERT_EQ(field->size(), QSize(178, 30));

    w->Calcular()->setFocus();
    ASSERT_FALSE(field->hasFocus());
    {
        SCOPED_TRACE("without the focus");
        expectHintClear(field, grabHint(field));
    }

    // A caret that does not blink shows in every grab.
    QStyleHints *hints = QGuiApplication::styleHints();
    const int flashTime = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    field->setFocus();
    ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
    const HintShots shots = grabHint(field);
    hints->setCursorFlashTime(flashTime);
    // The caret is in the grab: along the middle row, inward from the right-hand border,
    // the background gives way to it before the middle.
    const QImage &bare = shots.bare;
    const QRgb ground = field->palette().color(QPalette::Base).rgb();
    const int middle = bare.height() / 2;
    int x = bare.width() - 1;
    while (x > 0 && bare.pixel(x, middle) != ground)
        --x;
    while (x > bare.width() / 2 && bare.pixel(x, middle) == ground)
        --x;
    ASSERT_GT(x, bare.width() / 2) << "no caret shown";
    SCOPED_TRACE("with the caret shown");
    expectHintClear(field, shots);
}

// Every text a picture paints stands at a readable contrast against the picture round it:
// the colour it was painted in against each pixel of the picture just outside its ink.
// (The labels' colours are those the window's tables lay out.)
TEST(PictureTexts, StandAtAReadableContrastAgainstTheirBackground)
{
    const std::vector<PaintedBox> painted = paintedBoxes();
    ASSERT_FALSE(painted.empty()) << "no boxes in " << OSTRIK_PICTURE_BOXES;
    int checked = 0;
    for (std::size_t i = 0; i < ostrik::kPictureNames.size(); ++i) {
        const auto id = ostrik::PictureId(i);
        const QString name = QString::fromLatin1(ostrik::kPictureNames[i]);
        for (int scale = 1; scale <= 3; ++scale) {
            const QImage picture = ostrik::readPng(ostrik::fileNames(id)[std::size_t(scale - 1)],
                                                   ostrik::laidOutSize(id) * scale)
                                       .convertToFormat(QImage::Format_ARGB32);
            for (const PaintedBox &b : painted) {
                if (b.picture != name || b.scale != scale || b.kind != PaintedBox::Text)
                    continue;
                ASSERT_FALSE(picture.isNull()) << name.toStdString() << " at scale " << scale;
                // One device pixel round the ink.
                const QRect ink
                    = QRectF(b.box.topLeft() * scale, b.box.bottomRight() * scale).toAlignedRect();
                const QRect ring = ink.adjusted(-1, -1, 1, 1).intersected(picture.rect());
                double least = 21.0;
                QRgb leastAt = 0;
                for (int y = ring.top(); y <= ring.bottom(); ++y)
                    for (int x = ring.left(); x <= ring.right(); ++x) {
                        if (ink.contains(x, y) || qAlpha(picture.pixel(x, y)) != 255)
                            continue;
                        const double c = contrast(b.colour.rgb(), picture.pixel(x, y));
                        if (c < least) {
                            least = c;
                            leastAt = picture.pixel(x, y);
                        }
                    }
                EXPECT_GE(least, kLeastContrast)
                    << name.toStdString() << " at scale " << scale << ": \"" << b.text.toStdString()
                    << "\" in " << b.colour.name().toStdString() << " on " << hex(leastAt);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 150);
}

// The accidentals of the note names (the sharps and flats the panels paint) show whole
// and dark on the screen at its scale: the strokes of each, the pixels at a contrast of
// 3:1 at least against the background, make one connected shape that spans the mark as
// painted but for a device pixel at either end (where a stroke's end is drawn faint), and
// the darkest of them is readable.
constexpr double kStrokeContrast = 3.0;

// The 8-connected shapes of the pixels of `image` where `isInk` holds.
template<class IsInk>
int shapesOf(const QImage &image, IsInk isInk)
{
    std::vector<char> seen(std::size_t(image.width() * image.height()), 0);
    int shapes = 0;
    for (int y0 = 0; y0 < image.height(); ++y0)
        for (int x0 = 0; x0 < image.width(); ++x0) {
            if (seen[std::size_t(y0 * image.width() + x0)] || !isInk(x0, y0))
                continue;
            ++shapes;
            std::vector<QPoint> todo{{x0, y0}};
            seen[std::size_t(y0 * image.width() + x0)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!image.rect().contains(q))
                            continue;
                        char &mark = seen[std::size_t(q.y() * image.width() + q.x())];
                        if (!mark && isInk(q.x(), q.y())) {
                            mark = 1;
                            todo.push_back(q);
                        }
                    }
            }
        }
    return shapes;
}

TEST(PictureTexts, EveryAccidentalShowsWholeAndDark)
{
    const std::vector<PaintedBox> painted = paintedBoxes();
    ASSERT_FALSE(painted.empty()) << "no boxes in " << OSTRIK_PICTURE_BOXES;
    Principal *w = freshPrincipal();
    const qreal ratio = w->devicePixelRatioF();
    const int scale = std::clamp(int(std::ceil(ratio)), 1, 3);
    int checked = 0;
    for (ostrik::Canvas *canvas : w->findChildren<ostrik::Canvas *>()) {
        if (canvas->pictureId() == ostrik::PictureId::None)
            continue;
        const QString picture
            = QString::fromLatin1(ostrik::kPictureNames[std::size_t(canvas->pictureId())]);
        for (const PaintedBox &b : painted) {
            if (b.picture != picture || b.scale != scale || b.kind != PaintedBox::Mark)
                continue;
            SCOPED_TRACE(QStringLiteral("%1 in %2 at %3, %4")
                             .arg(b.text, picture)
                             .arg(b.box.left())
                             .arg(b.box.top())
                             .toStdString());
            // The mark with a pixel round it, as the canvas shows it; the lightest pixel
            // of that ring is the background.
            const QImage shot = canvas->grab(b.box.toAlignedRect().adjusted(-1, -1, 1, 1))
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
            const int ring = qRound(ratio);
            const QRect inside = shot.rect().adjusted(ring, ring, -ring, -ring);
            QRgb ground = shot.pixel(0, 0);
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (!inside.contains(x, y) && luminance(shot.pixel(x, y)) > luminance(ground))
                        ground = shot.pixel(x, y);
            const QImage mark = shot.copy(inside);
            const auto isInk = [&](int x, int y) {
                return contrast(mark.pixel(x, y), ground) >= kStrokeContrast;
            };
            EXPECT_EQ(shapesOf(mark, isInk), 1) << "the mark is broken apart";
            const auto columns = inkColumns(mark.width(), 0, mark.height(), isInk);
            ASSERT_TRUE(columns.has_value()) << "no stroke dark enough";
            const auto rows = inkColumns(mark.height(), 0, mark.width(),
                                         [&](int y, int x) { return isInk(x, y); });
            EXPECT_GE(columns->second - columns->first + 3, qRound(b.box.width() * ratio))
                << "too narrow";
            EXPECT_GE(rows->second - rows->first + 3, qRound(b.box.height() * ratio))
                << "too short";
            double darkest = 1.0;
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x)
                    darkest = std::max(darkest, contrast(mark.pixel(x, y), ground));
            EXPECT_GE(darkest, kLeastContrast) << "on " << hex(ground);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 20); // five sharps and five flats on each of the two panels
}

} // namespace
