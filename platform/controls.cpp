#include "platform/controls.h"

#include "platform/accessibility.h"
#include "platform/outside_world.h"
#include "platform/qt_text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace ostrik {

namespace {

Qt::Alignment toQt(Align align)
{
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Default:
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Sets one colour role of a control in every state.
void setRoleColour(QWidget *widget, QPalette::ColorRole role, Colour colour)
{
    QPalette p = widget->palette();
    p.setColor(role, toQColor(colour));
    widget->setPalette(p);
}

} // namespace

Label::Label(QWidget *parent)
    : QWidget(parent)
    , m_alignment(toQt(Align::Default))
{
}

void Label::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_utf8 = text.toStdString();
    relayOut();
    announceNameChange(this);
}

void Label::setUtf8Text(std::string_view text)
{
    if (text == m_utf8)
        return;
    m_utf8.assign(text);
    m_text = toQString(text);
    relayOut();
    announceNameChange(this);
}

// The colour is kept here and used when painting, rather than given to the label as
// a palette of its own: dozens of labels change colour on every hover.
void Label::setTextColour(Colour colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void Label::setAlign(Align align)
{
    m_alignment = toQt(align);
    relayOut();
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        relayOut();
    QWidget::changeEvent(event);
}

namespace {

// Where a text's glyphs reach, from its origin.
struct TextReach
{
    qreal advance; // the pen's way
    qreal inkLeft;
    qreal inkRight;

    qreal inkWidth() const { return inkRight - inkLeft; }
};

// The value made for `key`, made once. Shrunk texts bring fonts of many sizes, so a
// table starts afresh when it grows: past a thousand entries, the texts of some eight
// tempos, which keeps the memory it holds under a megabyte as new tempos come.
template<typename Key, typename Value, typename Make>
Value remembered(QHash<Key, Value> &known, const Key &key, Make make)
{
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    if (known.size() > 1024)
        known.clear();
    return *known.insert(key, make());
}

// How far one character's outline reaches left and right of its origin, and its
// advance. Labels show few characters in few fonts, so each is worked out once.
struct CharacterInk
{
    qreal left;
    qreal right;
    qreal advance;
    bool blank;
};

CharacterInk characterInk(const QFont &font, char32_t character)
{
    static QHash<std::pair<QFont, char32_t>, CharacterInk> known;
    return remembered(known, std::pair(font, character), [&] {
        const QString text = QString::fromUcs4(&character, 1);
        QPainterPath outline;
        outline.addText(QPointF(), font, text);
        const QRectF ink = outline.boundingRect();
        return CharacterInk{ink.left(), ink.right(), QFontMetricsF(font).horizontalAdvance(text),
                            outline.isEmpty()};
    });
}

// A text laid out in a font. Value labels show few texts in few fonts ("0" in all of
// them at the start), so a text is laid out once and shared by every label showing it.
QStaticText laidOut(const QString &text, const QFont &font)
{
    static QHash<std::pair<QString, QFont>, QStaticText> known;
    return remembered(known, std::pair(text, font), [&] {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        return laidOut;
    });
}

// The ink of a text laid out `advance` wide: its first character's outline from the
// origin, its last one's from where the last advance starts (kerning moves a
// character by changing the advance before it). The characters between stay inside
// these ends in the fonts labels use; a text that ends in a blank is measured whole.
TextReach reachOf(const QString &text, const QFont &font, qreal advance)
{
    if (text.isEmpty())
        return {advance, 0, 0};
    const QList<uint> characters = QStringView(text).toUcs4();
    const CharacterInk first = characterInk(font, characters.front());
    const CharacterInk last = characterInk(font, characters.back());
    if (first.blank || last.blank) {
        QPainterPath outlines;
        outlines.addText(QPointF(), font, text);
        const QRectF ink = outlines.boundingRect();
        return {advance, ink.left(), ink.right()};
    }
    return {advance, first.left, advance - last.advance + last.right};
}

// Where a label may put a text: inside its area, on the pixels of its screen.
class TextPlace
{
public:
    TextPlace(QRect area, qreal ratio, int inWindow, Qt::Alignment alignment)
        : m_area(area)
        , m_ratio(ratio)
        // Glyphs land on whole pixels of the screen, up to half a pixel from where
        // their outlines put them.
        , m_slack(0.5 / ratio)
        , m_inWindow(inWindow)
        , m_alignment(alignment)
    {
    }

    qreal width() const { return m_area.width(); }
    qreal slack() const { return m_slack; }

    // Where the alignment puts a text of this advance.
    qreal aligned(qreal advance) const
    {
        if (m_alignment & Qt::AlignRight)
            return m_area.right() + 1 - advance;
        if (m_alignment & Qt::AlignHCenter)
            return m_area.left() + (m_area.width() - advance) / 2;
        return qreal(m_area.left());
    }

    // The origin nearest to `x` from which the ink stays inside; none when the ink
    // is too wide.
    std::optional<qreal> placed(qreal x, const TextReach &reach) const
    {
        if (inside(x, reach))
            return x;
        const qreal leftmost = std::ceil((m_area.left() - reach.inkLeft) * m_ratio) / m_ratio;
        const qreal rightmost = right() - m_slack - reach.inkRight;
        if (leftmost > rightmost)
            return std::nullopt;
        x = std::clamp(x, leftmost, rightmost);
        return inside(x, reach) ? x : std::floor(x * m_ratio) / m_ratio;
    }

private:
    qreal right() const { return m_area.left() + m_area.width(); }

    // Only a text that starts on a whole pixel, in the label and in its window,
    // starts exactly there.
    bool whole(qreal x) const
    {
        const auto onPixel
            = [this](qreal at) { return qAbs(at * m_ratio - std::round(at * m_ratio)) < 1e-3; };
        return onPixel(x) && onPixel(m_inWindow + x);
    }

    bool inside(qreal x, const TextReach &reach) const
    {
        return x + reach.inkLeft >= m_area.left() + (whole(x) ? 0 : m_slack)
               && x + reach.inkRight <= right() - m_slack;
    }

    QRect m_area;
    qreal m_ratio;
    qreal m_slack;
    int m_inWindow;
    Qt::Alignment m_alignment;
};

qreal pointsOf(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
}

} // namespace

LabelSizeGroup::~LabelSizeGroup()
{
    for (Label *member : m_members)
        member->m_group = nullptr;
}

void LabelSizeGroup::add(Label *label)
{
    m_members.push_back(label);
    m_points = -1;
}

qreal LabelSizeGroup::points()
{
    if (m_points < 0) {
        m_points = std::numeric_limits<qreal>::max();
        for (Label *member : m_members)
            m_points = qMin(m_points, member->fittedPoints());
    }
    return m_points;
}

void LabelSizeGroup::changed()
{
    if (m_points < 0)
        return; // worked out afresh when next asked for, and every member is to repaint
    m_points = -1;
    for (Label *member : m_members)
        member->update();
}

void Label::setSizeGroup(LabelSizeGroup *group)
{
    m_group = group;
    if (group)
        group->add(this);
    relayOut();
}

const QFont &Label::drawnFont()
{
    ensureLaidOut();
    return m_laidOutFont;
}

// A text too wide for the label is drawn smaller, and a text whose glyphs would
// reach past an edge is moved in from it: the label cuts no glyph off. A text that
// shows whole where its alignment puts it stays there.
void Label::layOutAt(qreal points)
{
    const TextPlace place(contentsRect(), devicePixelRatioF(), mapTo(window(), QPoint()).x(),
                          m_alignment);
    m_laidOutFont = font();
    if (points < pointsOf(m_laidOutFont))
        m_laidOutFont.setPointSizeF(points);
    const auto layOutText = [&] {
        m_laidOut = laidOut(m_text, m_laidOutFont);
        return reachOf(m_text, m_laidOutFont, m_laidOut.size().width());
    };
    TextReach reach = layOutText();
    // In its own size a text must also advance no wider than the label; a smaller size
    // is one that a fit below ended with, where the ink alone decides.
    const bool ownSize = points >= pointsOf(font());
    if (place.width() > 0
        && ((ownSize && reach.advance > place.width())
            || !place.placed(place.aligned(reach.advance), reach))) {
        // The text is drawn smaller by the share it is too wide; glyphs do not scale
        // exactly with the font, so while its ink is still too wide it shrinks again,
        // a shade more each time. (A text of blanks has no ink: its advance decides.)
        constexpr qreal kSmallest = 5.0;
        const auto inkShare
            = [&] { return (place.width() - place.slack()) / qMax(reach.inkWidth(), 1.0); };
        points = pointsOf(m_laidOutFont);
        points *= qMin(place.width() / qMax(reach.advance, 1.0), inkShare());
        for (int tries = 1;; ++tries) {
            m_laidOutFont.setPointSizeF(qMax(kSmallest, points));
            reach = layOutText();
            if (place.placed(place.aligned(reach.advance), reach) || points <= kSmallest
                || tries == 8)
                break;
            points = points * inkShare() - 0.05 * tries;
        }
    }
    const QSizeF size = m_laidOut.size();
    const qreal x = place.aligned(size.width());
    const QRect area = contentsRect();
    m_origin = QPointF(place.placed(x, reach).value_or(x),
                       area.top() + (area.height() - size.height()) / 2);
    m_laidOutWidth = area.width();
}

qreal Label::fittedPoints()
{
    const int width = contentsRect().width();
    if (m_fittedWidth != width) {
        layOutAt(pointsOf(font()));
        m_fittedPoints = pointsOf(m_laidOutFont);
        m_fittedWidth = width;
    }
    return m_fittedPoints;
}

// A label of a group is laid out at the group's size; the layout its own fit made
// serves when the two agree, as they mostly do.
void Label::ensureLaidOut()
{
    const int width = contentsRect().width();
    if (!m_group) {
        if (m_laidOutWidth != width)
            layOutAt(pointsOf(font()));
        return;
    }
    if (m_fittedWidth != width)
        m_group->changed(); // resized since the group's size was worked out
    const qreal points = m_group->points();
    if (m_laidOutWidth != width || pointsOf(m_laidOutFont) != points)
        layOutAt(points);
}

// The text, font, alignment or group changed.
void Label::relayOut()
{
    m_laidOutWidth = -1;
    m_fittedWidth = -1;
    update();
    if (m_group)
        m_group->changed();
}

void Label::paintEvent(QPaintEvent *)
{
    ensureLaidOut();
    QPainter painter(this);
    painter.setFont(m_laidOutFont);
    painter.setPen(toQColor(m_colour));
    painter.drawStaticText(m_origin, m_laidOut);
}

PictureBox::PictureBox(Placement placement, QWidget *parent)
    : QWidget(parent)
    , m_placement(placement)
{
}

void PictureBox::setPicture(PictureId id)
{
    if (id == m_id)
        return;
    const PictureId was = std::exchange(m_id, id);
    update();
    announcePictureChange(this, was, id);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    const Picture *shown = picture();
    if (!shown)
        return;
    QPoint at(0, 0);
    if (m_placement == Placement::Centred) {
        const QSize s = shown->size();
        at = QPoint((width() - s.width()) / 2, (height() - s.height()) / 2);
    }
    QPainter painter(this);
    shown->draw(painter, at, event->rect());
}

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

// Qt checks every change of the text here before it shows it, whichever way the
// user made it (keys, paste, drop, input method), and undoes a refused change as
// one piece. Checking inside Qt's change signals instead would run while Qt still
// holds the refused text and reports it afterwards.
class TextField::TypingLimit : public QValidator
{
public:
    explicit TypingLimit(TextField *field)
        : QValidator(field)
        , m_field(field)
    {
    }

    State validate(QString &input, int &) const override
    {
        const TextField &f = *m_field;
        const bool refused = !f.m_settingText && f.m_maxTyped > 0 && input.size() > f.m_maxTyped
                             && input.size() > f.m_shown.size();
        return refused ? Invalid : Acceptable;
    }

private:
    TextField *m_field;
};

TextField::TextField(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new TypingLimit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_shown = text; });
    setTextColour(kBlack);
    // Qt draws the hint in the field's font, which may be too tall for the field: its
    // drawing is made invisible, and paintEvent draws the hint fitted.
    setRoleColour(this, QPalette::PlaceholderText, Colour(0xFF000000));
}

namespace {

// The room the hint keeps from the field's border and from its caret, in pixels.
constexpr qreal kHintMargin = 2.0;
// How strongly the hint takes the text's colour over the field's: black over white
// gives a grey at a contrast of 5.7:1.
constexpr qreal kHintStrength = 0.6;

QColor blended(const QColor &over, const QColor &under, qreal strength)
{
    const auto mix = [&](qreal a, qreal b) { return strength * a + (1 - strength) * b; };
    return QColor::fromRgbF(float(mix(over.redF(), under.redF())),
                            float(mix(over.greenF(), under.greenF())),
                            float(mix(over.blueF(), under.blueF())));
}

} // namespace

// The hint stands in the field's font, made smaller where need be so that its ink keeps
// kHintMargin from the inside of the frame, centred from top to bottom, and from the
// caret, which an empty field shows at the end it aligns its text to.
void TextField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    const QString hint = placeholderText();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (!text().isEmpty() || hint.isEmpty() || ((align & Qt::AlignHCenter) && hasFocus()))
        return;
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, this)
                               .marginsRemoved(textMargins());
    // The style draws a line just inside the frame it reports (a shade along the top,
    // the focus ring all round): the margin is kept from that line.
    const qreal inset = 1 + kHintMargin;
    QRectF room = QRectF(contents).adjusted(inset, inset, -inset, -inset);
    // The caret's box (wider than the caret) as Qt placed it for the empty text.
    const QRect caret = cursorRect();
    if (align & Qt::AlignRight)
        room.setRight(std::min(room.right(), qreal(caret.left()) - kHintMargin));
    else if (!(align & Qt::AlignHCenter))
        room.setLeft(std::max(room.left(), qreal(caret.left() + caret.width()) + kHintMargin));

    // A pixel to spare on either axis, as glyphs land on the device's pixels.
    QFont fitted = font();
    QRectF ink;
    for (int size = QFontInfo(font()).pixelSize(); size > 1; --size) {
        fitted.setPixelSize(size);
        ink = QFontMetricsF(fitted, this).tightBoundingRect(hint);
        if (ink.width() + 1 <= room.width() && ink.height() + 1 <= room.height())
            break;
    }
    const qreal baseline = room.top() + (room.height() - ink.height()) / 2 - ink.top();
    qreal x = room.left() + (room.width() - ink.width()) / 2 - ink.left();
    if (align & Qt::AlignRight)
        x = room.right() - 0.5 - ink.right();
    else if (!(align & Qt::AlignHCenter))
        x = room.left() + 0.5 - ink.left();

    QPainter painter(this);
    painter.setFont(fitted);
    painter.setPen(
        blended(palette().color(QPalette::Text), palette().color(QPalette::Base), kHintStrength));
    painter.drawText(QPointF(x, baseline), hint);
}

void TextField::setText(const QString &text)
{
    m_settingText = true;
    QLineEdit::setText(text);
    m_settingText = false;
}

void TextField::setTextColour(Colour colour)
{
    // A new palette is sent through the field and its style: not when nothing changes.
    if (colour == m_textColour && testAttribute(Qt::WA_SetPalette))
        return;
    m_textColour = colour;
    setRoleColour(this, QPalette::Text, colour);
}

void TextField::setBackgroundColour(Colour colour)
{
    setRoleColour(this, QPalette::Base, colour);
}

TabPanel::TabPanel(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
    , m_pages(new QStackedWidget(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(false);
    m_bar->setFocusPolicy(Qt::TabFocus);
    connect(m_bar, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
}

void TabPanel::setPages(const QStringList &captions)
{
    for (const QString &caption : captions) {
        m_bar->addTab(caption);
        auto *page = new QWidget(m_pages);
        m_pages->addWidget(page);
    }
    m_bar->setCurrentIndex(0);
    m_pages->setCurrentIndex(0);
    resizeEvent(nullptr);
}

int TabPanel::pageCount() const
{
    return m_pages->count();
}

QWidget *TabPanel::page(int index) const
{
    return m_pages->widget(index);
}

int TabPanel::selectedPage() const
{
    return m_bar->currentIndex();
}

void TabPanel::selectPage(int index)
{
    m_bar->setCurrentIndex(index);
}

void TabPanel::resizeEvent(QResizeEvent *)
{
    m_bar->setGeometry(0, 0, width(), kTabBarHeight);
    m_pages->setGeometry(0, kTabBarHeight, width(), height() - kTabBarHeight);
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->widget(i)->setGeometry(m_pages->rect());
}

void TabPanel::paintEvent(QPaintEvent *)
{
    // A hairline under the tabs ties them to the page area below.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, kTabBarHeight - 1, width() - 1, kTabBarHeight - 1);
}

PagePanel::PagePanel(QWidget *parent)
    : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this, shown = -1](int now) mutable {
        announcePageChange(this, std::exchange(shown, now), now);
    });
}

void PagePanel::setPageCount(int count)
{
    while (this->count() < count)
        addWidget(new QWidget(this));
}

Separator::Separator(QWidget *parent)
    : QWidget(parent)
{
}

void Separator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int y = height() / 2;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::Mid));
    painter.drawLine(0, y - 1, width() - 1, y - 1);
    painter.setPen(palette().color(group, QPalette::Light));
    painter.drawLine(0, y, width() - 1, y);
}

RectangleControl::RectangleControl(QWidget *parent)
    : QWidget(parent)
{
}

void RectangleControl::setColours(Colour border, Colour fill)
{
    m_border = border;
    m_fill = fill;
    update();
}

void RectangleControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_fill));
    painter.setPen(toQColor(m_border));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ProgressWheel::ProgressWheel(QWidget *parent)
    : QWidget(parent)
{
}

void ProgressWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const qreal outer = qMin(width(), height()) / 2.0 - 1;
    for (int spoke = 0; spoke < 8; ++spoke) {
        QColor c = palette().color(QPalette::WindowText);
        c.setAlphaF(0.25 + 0.09 * spoke);
        painter.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.translate(centre);
        painter.rotate(spoke * 45.0);
        painter.drawLine(QPointF(0, -outer * 0.45), QPointF(0, -outer));
        painter.restore();
    }
}

HtmlViewer::HtmlViewer(QWidget *parent)
    : QWidget(parent)
    , m_view(outsideWorld().createHtmlView(this))
{
    if (!m_view) {
        m_unavailable = new QLabel(this);
        m_unavailable->setTextFormat(Qt::PlainText);
        m_unavailable->setAlignment(Qt::AlignCenter);
        m_unavailable->setWordWrap(true);
    }
    resizeEvent(nullptr);
}

HtmlViewer::~HtmlViewer() = default;

void HtmlViewer::loadURL(const QString &url)
{
    m_url = url;
    if (m_view)
        m_view->load(url);
    else
        m_unavailable->setText(QStringLiteral("This page cannot be shown here:\n%1").arg(url));
}

void HtmlViewer::resizeEvent(QResizeEvent *)
{
    QWidget *shown = m_view ? m_view->widget() : m_unavailable;
    shown->setGeometry(rect());
}

} // namespace ostrik
