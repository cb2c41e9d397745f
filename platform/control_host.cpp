#include "platform/control_host.h"

#include "platform/accessibility.h"
#include "platform/controls.h"
#include "platform/qt_text.h"
#include "platform/services.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <tuple>
#include <functional>

namespace ostrik {

namespace {

bool isDesktopFont(const FontStyle &style)
{
    return style.name == "System" && style.size == 0 && !style.bold;
}

// The font of a laid-out font description, made once and shared by every control
// that asks for it.
const QFont &fontFor(const FontStyle &style)
{
    static std::map<std::tuple<std::string_view, int, bool>, QFont> fonts;
    const auto key = std::make_tuple(style.name, style.size, style.bold);
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    QFont font = QApplication::font();
    if (style.name != "System") {
        // A named face that is not installed falls back to a serif. The font gets the
        // first installed family alone: for each missing family and for a list, Qt has
        // fontconfig rank every installed font as a substitute.
        const QString named = toQString(style.name);
        const QStringList families{named, named.section(u' ', 0, 0),
                                   QStringLiteral("DejaVu Serif")};
        const auto installed = std::ranges::find_if(
            families, [](const QString &family) { return QFontDatabase::hasFamily(family); });
        font.setFamily(installed != families.end() ? *installed : QStringLiteral("serif"));
        font.setStyleHint(QFont::Serif);
    }
    if (style.size > 0)
        font.setPointSize(style.size);
    font.setBold(style.bold);
    return fonts.emplace(key, font).first->second;
}

} // namespace

// Turns Qt's input events on bound controls into the host's events.
class EventRelay : public QObject
{
public:
    explicit EventRelay(ControlHost *host)
        : QObject(host)
        , m_host(host)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = qobject_cast<QWidget *>(watched);
        const ControlRow *row = control ? m_host->rowOf(control) : nullptr;
        if (!row)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // The press that makes a double click reaches the control as the double click alone.
        case QEvent::MouseButtonDblClick:
            return deliver(*row, control, Event::MouseDown, mousePos(event));
        case QEvent::MouseButtonRelease:
            deliver(*row, control, Event::MouseUp, mousePos(event));
            return false;
        case QEvent::MouseMove:
            // Moves with a button held are drags, not moves.
            if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
                deliver(*row, control, Event::MouseMove, mousePos(event));
            return false;
        case QEvent::Enter:
            deliver(*row, control, Event::MouseEnter,
                    static_cast<QEnterEvent *>(event)->position().toPoint());
            return false;
        case QEvent::Leave:
            deliver(*row, control, Event::MouseExit, {});
            return false;
        default:
            return false;
        }
    }

    bool deliver(const ControlRow &row, QWidget *control, Event event, QPoint pos)
    {
        if (!row.events.contains(event))
            return false;
        return m_host->handleEvent(ControlEvent{row, control, event, pos})
               && event == Event::MouseDown;
    }

private:
    static QPoint mousePos(QEvent *event)
    {
        return static_cast<QMouseEvent *>(event)->position().toPoint();
    }

    ControlHost *m_host;
};

ControlHost::ControlHost(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_relay(new EventRelay(this))
{
    installAccessibility();
}

ControlHost::~ControlHost()
{
    // The controls outlive this part of the object while the widget tears down;
    // their events must no longer reach it.
    delete m_relay;
}

std::vector<QString> ControlHost::controlNames() const
{
    std::vector<QString> names;
    names.reserve(m_controls.size());
    for (const QWidget *control : m_controls)
        names.push_back(control->objectName());
    return names;
}

const ControlRow *ControlHost::rowOf(const QWidget *control) const
{
    return m_rows.value(control, nullptr);
}

QRect ControlHost::hostRect(const QWidget *control) const
{
    return QRect(control->mapTo(this, QPoint(0, 0)), control->size());
}

void ControlHost::click(QWidget *control)
{
    const ControlRow *row = rowOf(control);
    if (!row)
        return;
    const QPoint centre = control->rect().center();
    m_relay->deliver(*row, control, Event::MouseDown, centre);
    m_relay->deliver(*row, control, Event::MouseUp, centre);
}

bool ControlHost::handleEvent(const ControlEvent &)
{
    return false;
}

void ControlHost::createControls(ControlTable table, int begin, int end)
{
    if (m_controls.empty())
        m_controls.resize(table.rows.size(), nullptr);
    for (int i = begin; i < end; ++i) {
        const ControlRow &row = table.rows[std::size_t(i)];
        const int parent = table.parents[std::size_t(i)];
        QWidget *control = createOne(row, parent < 0 ? this : m_controls[std::size_t(parent)]);
        control->setObjectName(toQString(row.name));
        m_controls[std::size_t(i)] = control;
        m_rows.insert(control, &row);
        bindEvents(row, control);
    }
}

// The widget that a control's window coordinates are placed in: the host, a page
// of a tab or page panel, or another control.
QWidget *ControlHost::contentFor(const ControlRow &row, QWidget *parent) const
{
    const int page = row.page - 1;
    if (auto *tabs = qobject_cast<TabPanel *>(parent);
        tabs && page >= 0 && page < tabs->pageCount())
        return tabs->page(page);
    if (auto *pages = qobject_cast<PagePanel *>(parent);
        pages && page >= 0 && page < pages->count())
        return pages->widget(page);
    return parent;
}

QWidget *ControlHost::createOne(const ControlRow &row, QWidget *parent)
{
    QWidget *content = contentFor(row, parent);
    QWidget *control = nullptr;

    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = new Label(content);
        label->setTextColour(row.textColour.value_or(kBlack));
        label->setAlign(row.align);
        label->setContentsMargins(row.textInset, 0, 0, 0);
        label->setUtf8Text(row.text);
        if (row.sizeGroup > 0) {
            if (m_sizeGroups.size() < std::size_t(row.sizeGroup))
                m_sizeGroups.resize(std::size_t(row.sizeGroup));
            auto &group = m_sizeGroups[std::size_t(row.sizeGroup - 1)];
            if (!group)
                group = std::make_unique<LabelSizeGroup>();
            label->setSizeGroup(group.get());
        }
        control = label;
        break;
    }
    case ControlKind::Canvas: {
        auto *canvas = new Canvas(content);
        canvas->setBackdrop(row.picture);
        control = canvas;
        break;
    }
    case ControlKind::PushButton: {
        auto *button = new PushButton(content);
        button->setText(toQString(row.text));
        control = button;
        break;
    }
    case ControlKind::TextField: {
        auto *field = new TextField(content);
        if (row.fillColour)
            field->setBackgroundColour(*row.fillColour);
        field->setTextColour(row.textColour.value_or(kBlack));
        field->setMaxTyped(row.maxTyped);
        field->setAlignment(row.align == Align::Right ? Qt::AlignRight | Qt::AlignVCenter
                                                      : Qt::AlignLeft | Qt::AlignVCenter);
        field->setPlaceholderText(toQString(row.hint));
        field->setText(toQString(row.text));
        control = field;
        break;
    }
    case ControlKind::TabPanel: {
        auto *tabs = new TabPanel(content);
        tabs->setPages(toQString(row.text).split(u'\n'));
        control = tabs;
        break;
    }
    case ControlKind::PagePanel: {
        auto *pages = new PagePanel(content);
        pages->setPageCount(row.pageCount);
        control = pages;
        break;
    }
    case ControlKind::Separator:
        control = new Separator(content);
        break;
    case ControlKind::Rectangle: {
        auto *rectangle = new RectangleControl(content);
        rectangle->setColours(row.borderColour.value_or(kBlack), row.fillColour.value_or(kWhite));
        control = rectangle;
        break;
    }
    case ControlKind::ImageViewer: {
        auto *viewer = new ImageViewer(content);
        viewer->setImage(row.picture);
        control = viewer;
        break;
    }
    case ControlKind::ProgressWheel:
        control = new ProgressWheel(content);
        break;
    case ControlKind::HtmlViewer:
        control = new HtmlViewer(content);
        break;
    case ControlKind::Container:
        control = row.container();
        control->setParent(content);
        break;
    }

    // A container's own place, size and visibility give way to the instance's.
    const QPoint origin = content->mapTo(this, QPoint(0, 0));
    control->setGeometry(row.left - origin.x(), row.top - origin.y(), row.width, row.height);
    const bool showsText = row.kind == ControlKind::Label || row.kind == ControlKind::PushButton
                           || row.kind == ControlKind::TextField
                           || row.kind == ControlKind::TabPanel;
    if (showsText && !isDesktopFont(row.font))
        control->setFont(fontFor(row.font));
    nameByCaption(control, row.speech);
    if (!row.tooltip.empty()) {
        control->setToolTip(toQString(row.tooltip));
        services::letOwnTooltipPassThePointer(control);
    }
    control->setEnabled(row.enabled);
    control->setVisible(row.visible);
    if (row.isDefault)
        m_defaultButton = qobject_cast<QPushButton *>(control);
    return control;
}

// Return and Enter press the default button wherever in the window they come unused.
// Taken as keys, in the order the keys come, rather than by a shortcut: a shortcut acts
// as its key arrives, before the keys typed just ahead of it that a screen reader may
// still hold, so "120" and Return typed quickly would calculate with "12".
void ControlHost::keyPressEvent(QKeyEvent *event)
{
    const bool confirms = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (confirms && m_defaultButton && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ControlHost::bindEvents(const ControlRow &row, QWidget *control)
{
    if (row.events.contains(Event::Pressed)) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        connect(button, &QAbstractButton::clicked, this, [this, &row, button] {
            handleEvent(ControlEvent{row, button, Event::Pressed, {}});
        });
    }
    // Every other event comes from the mouse, through the relay.
    if (!row.events.without(Event::Pressed).empty()) {
        control->setMouseTracking(true);
        control->installEventFilter(m_relay);
    }
}

void ControlHost::settleFocusOrder()
{
    const QRect area = rect();
    std::vector<QWidget *> chain;
    std::function<void(QWidget *)> collect = [&](QWidget *parent) {
        std::vector<QWidget *> children;
        for (QObject *child : parent->children())
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
                children.push_back(w);
        std::stable_sort(children.begin(), children.end(), [this](QWidget *a, QWidget *b) {
            const ControlRow *ra = rowOf(a);
            const ControlRow *rb = rowOf(b);
            return (ra ? ra->tabIndex : 0) < (rb ? rb->tabIndex : 0);
        });
        for (QWidget *w : children) {
            const ControlRow *row = rowOf(w);
            if (!hostRect(w).intersects(area)) {
                // Keyboard focus never reaches a control parked outside the window.
                w->setFocusPolicy(Qt::NoFocus);
                continue;
            }
            if (row && !row->tabStop && (w->focusPolicy() & Qt::TabFocus))
                w->setFocusPolicy(Qt::ClickFocus);
            if (w->focusPolicy() & Qt::TabFocus)
                chain.push_back(w);
            collect(w);
        }
    };
    collect(this);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // Typing goes straight into the first text field.
    for (QWidget *w : chain)
        if (qobject_cast<TextField *>(w)) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
}

} // namespace ostrik
