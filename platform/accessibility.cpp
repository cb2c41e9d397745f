#include "platform/accessibility.h"

#include "core/value_label.h"
#include "platform/accessible_text.h"
#include "platform/control_host.h"
#include "platform/controls.h"
#include "platform/qt_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QStackedWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace ostrik {

namespace {

const QString kCopyAction = QStringLiteral("Copy");

// The host that built a widget from its table, and the row it was built from; none
// for the widgets no table names (the pages of tab and page panels).
struct Origin
{
    ControlHost *host = nullptr;
    const ControlRow *row = nullptr;
};

Origin originOf(const QWidget *widget)
{
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto *host = qobject_cast<ControlHost *>(up))
            if (const ControlRow *row = host->rowOf(widget))
                return {host, row};
    return {};
}

QWidgetList childWidgets(const QWidget *parent)
{
    QWidgetList children;
    for (QObject *child : parent->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
            children.append(w);
    return children;
}

QWidgetList readerChildren(const QWidget *parent);

// Whether no reader is told of a control: a caption whose words name another
// control, one parked wholly outside its window, or a decoration (a divider, the
// still busy wheel, a picture or container that neither acts nor holds anything a
// reader is told of).
bool offeredToNoReader(const QWidget *widget, const Origin &origin)
{
    if (!origin.row)
        return false;
    const ControlRow &row = *origin.row;
    if (row.speech.as == Spoken::Hidden)
        return true;
    if (!origin.host->hostRect(widget).intersects(origin.host->rect()))
        return true;
    switch (row.kind) {
    case ControlKind::Separator:
    case ControlKind::ProgressWheel:
        return true;
    case ControlKind::Canvas:
    case ControlKind::ImageViewer:
    case ControlKind::Container:
        return row.speech.as == Spoken::ByKind && row.events.empty()
               && readerChildren(widget).isEmpty();
    default:
        return false;
    }
}

// The children a reader meets, in the order it meets them: those with a reading
// place by their place, after the others in creation order.
QWidgetList readerChildren(const QWidget *parent)
{
    std::vector<std::pair<int, QWidget *>> placed;
    for (QWidget *child : childWidgets(parent)) {
        const Origin origin = originOf(child);
        if (!offeredToNoReader(child, origin))
            placed.emplace_back(origin.row ? origin.row->speech.readingPlace : 0, child);
    }
    std::ranges::stable_sort(placed, {}, &std::pair<int, QWidget *>::first);
    QWidgetList children;
    for (const auto &[place, child] : placed)
        children.append(child);
    return children;
}

// The control of `host` built from the row named `name`.
QWidget *controlNamed(const ControlHost &host, std::string_view name)
{
    for (QWidget *control : host.controls())
        if (const ControlRow *row = host.rowOf(control); row && row->name == name)
            return control;
    return nullptr;
}

bool holdsControls(const QWidget *widget)
{
    const QWidgetList children = childWidgets(widget);
    return std::ranges::any_of(children, [](const QWidget *w) { return originOf(w).row; });
}

QAccessible::Role roleOf(const QWidget *widget, const ControlRow *row)
{
    if (!row)
        return QAccessible::Client;
    switch (row->speech.as) {
    case Spoken::Value:
        return QAccessible::StaticText;
    case Spoken::Choice:
        return QAccessible::RadioButton;
    case Spoken::Link:
        return QAccessible::Link;
    case Spoken::ByKind:
    case Spoken::Hidden:
        break;
    }
    switch (row->kind) {
    case ControlKind::Label:
        return QAccessible::StaticText;
    case ControlKind::Canvas:
    case ControlKind::ImageViewer:
        return childWidgets(widget).isEmpty() ? QAccessible::Graphic : QAccessible::Client;
    default:
        return QAccessible::Client;
    }
}

// A control of a table as a reader sees it, and the parent of controls that offers
// them in reading order. A text (a value, a label) is read piece by piece as its name.
class ControlAccessible : public QAccessibleWidget, public ReadOnlyText
{
public:
    // Qt asks for the interface of every widget it shows, reader or none: making one
    // costs no more than a look at the widget's parents.
    ControlAccessible(QWidget *widget, const Origin &origin)
        : QAccessibleWidget(widget)
        , m_origin(origin)
    {
    }

    QAccessible::Role role() const override { return roleOf(widget(), m_origin.row); }

    QString text(QAccessible::Text t) const override
    {
        if (!m_origin.row)
            return QAccessibleWidget::text(t);
        const Speech &speech = m_origin.row->speech;
        if (t == QAccessible::Name) {
            if (speech.as == Spoken::Value)
                return toQString(core::spokenValue(speech.caption, labelText(), speech.unit));
            if (speech.hasCaption())
                return toQString(core::spokenCaption(speech.caption));
            if (auto *label = qobject_cast<const Label *>(widget()))
                return label->text();
        }
        if (t == QAccessible::Description && !speech.description.empty())
            return toQString(speech.description);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!m_origin.row)
            return state;
        const CheckedWhen &when = m_origin.row->speech.checkedWhen;
        if (auto *box = qobject_cast<const PictureBox *>(widget()); box && when.followsPicture()) {
            state.checkable = true;
            state.checked = box->pictureId() == when.shows;
        } else if (when.followsPage()) {
            const auto *pages
                = qobject_cast<const QStackedWidget *>(controlNamed(*m_origin.host, when.panel));
            state.checkable = true;
            state.checked = pages && pages->currentIndex() == when.page - 1;
        }
        return state;
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList list = children();
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

    // A value copies itself; any other control that a press acts on is pressed.
    QStringList actionNames() const override
    {
        const ControlRow *row = m_origin.row;
        if (!row || !widget()->isEnabled())
            return {};
        const EventSet events = row->events;
        if (row->speech.as == Spoken::Value)
            return events.contains(Event::MouseDown) ? QStringList{kCopyAction} : QStringList{};
        if (events.contains(Event::MouseDown) || events.contains(Event::MouseUp))
            return {pressAction()};
        return {};
    }

    QString localizedActionDescription(const QString &action) const override
    {
        if (action == kCopyAction && m_origin.row)
            return toQString(m_origin.row->speech.description);
        return QAccessibleWidget::localizedActionDescription(action);
    }

    // The action runs what a click runs, through the same handlers.
    void doAction(const QString &action) override
    {
        if (actionNames().contains(action))
            m_origin.host->click(widget());
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && role() == QAccessible::StaticText)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return ReadOnlyText::text(startOffset, endOffset);
    }

protected:
    QString wholeText() const override { return text(QAccessible::Name); }

private:
    std::string_view labelText() const
    {
        auto *label = qobject_cast<const Label *>(widget());
        return label ? std::string_view(label->utf8Text()) : std::string_view();
    }

    // What a reader finds inside: nothing inside a value, button, box or link.
    QWidgetList children() const
    {
        switch (m_origin.row ? m_origin.row->speech.as : Spoken::ByKind) {
        case Spoken::Value:
        case Spoken::Choice:
        case Spoken::Link:
            return {};
        case Spoken::ByKind:
        case Spoken::Hidden:
            break;
        }
        return readerChildren(widget());
    }

    Origin m_origin;
};

// A stack of pages offers the page it shows and no other. A reader that meets a page
// while it is hidden keeps it as hidden even once it shows (the bridge tells readers
// that it shows, never that it became visible), and leaves its values out; a page met
// only once shown is read as it is. A new page is told as a change of children.
class PagesAccessible : public QAccessibleWidget
{
public:
    explicit PagesAccessible(QStackedWidget *pages)
        : QAccessibleWidget(pages, QAccessible::LayeredPane)
    {
    }

    int childCount() const override { return shown() ? 1 : 0; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && shown() ? QAccessible::queryAccessibleInterface(shown()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && shown() && child->object() == shown() ? 0 : -1;
    }

private:
    QWidget *shown() const { return static_cast<QStackedWidget *>(widget())->currentWidget(); }
};

bool isStackOfPages(const QWidget *widget)
{
    return qobject_cast<const PagePanel *>(widget)
           || (qobject_cast<const QStackedWidget *>(widget)
               && qobject_cast<const TabPanel *>(widget->parentWidget()));
}

// The program's own controls and the parents that hold them, and its text fields; Qt's
// own kinds (buttons, tabs) keep the interfaces Qt gives them. Each widget is answered
// once, for its own class.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || className != QLatin1StringView(object->metaObject()->className()))
        return nullptr;
    if (qobject_cast<Label *>(widget) || qobject_cast<PictureBox *>(widget))
        return new ControlAccessible(widget, originOf(widget));
    if (auto *field = qobject_cast<TextField *>(widget))
        return lineEditAccessible(field);
    if (isStackOfPages(widget)) {
        auto *pages = static_cast<QStackedWidget *>(widget);
        QObject::connect(pages, &QStackedWidget::currentChanged, pages, [pages] {
            if (QAccessible::isActive()) {
                QAccessibleEvent event(pages, QAccessible::ObjectReorder);
                QAccessible::updateAccessibility(&event);
            }
        });
        return new PagesAccessible(pages);
    }
    const bool mayHoldControls = qobject_cast<ControlHost *>(widget)
                                 || qobject_cast<RectangleControl *>(widget)
                                 || className == QLatin1StringView("QWidget");
    if (mayHoldControls && holdsControls(widget))
        return new ControlAccessible(widget, originOf(widget));
    return nullptr;
}

enum Change { Name = 1, Checked = 2 };

void tell(QWidget *control, int changes)
{
    if (changes & Change::Name) {
        QAccessibleEvent event(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (changes & Change::Checked) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(control, changed);
        QAccessible::updateAccessibility(&event);
    }
}

// The changes of controls out of sight, told when each shows. A reader told of a change
// while its control is hidden keeps that control as hidden, and leaves it out when
// reviewing the window later; one not told at all keeps reading the old name.
class UntoldChanges : public QObject
{
public:
    static UntoldChanges &instance()
    {
        static UntoldChanges untold;
        return untold;
    }

    void keep(QWidget *control, int change)
    {
        if (!m_changes.contains(control)) {
            control->installEventFilter(this);
            connect(control, &QObject::destroyed, this,
                    [this](QObject *gone) { m_changes.remove(gone); });
        }
        m_changes[control] |= change;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_changes.contains(watched)) {
            // Told once the whole page has shown, after the reader has heard of it.
            QPointer<QWidget> control = static_cast<QWidget *>(watched);
            control->removeEventFilter(this);
            disconnect(control, &QObject::destroyed, this, nullptr);
            const int changes = m_changes.take(watched);
            QMetaObject::invokeMethod(
                this,
                [control, changes] {
                    if (control && control->isVisible())
                        tell(control, changes);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QHash<QObject *, int> m_changes;
};

void announce(QWidget *control, Change change)
{
    if (!QAccessible::isActive() || offeredToNoReader(control, originOf(control)))
        return;
    if (control->isVisible())
        tell(control, change);
    else
        UntoldChanges::instance().keep(control, change);
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    (void)installed;
}

void nameByCaption(QWidget *control, const Speech &speech)
{
    if (speech.as != Spoken::ByKind || !speech.hasCaption())
        return;
    QString name = toQString(core::spokenCaption(speech.caption));
    if (!speech.unit.empty())
        name += QStringLiteral(", ") + toQString(speech.unit);
    control->setAccessibleName(name);
}

void announceNameChange(QWidget *control)
{
    announce(control, Change::Name);
}

void announcePictureChange(QWidget *box, PictureId was, PictureId now)
{
    if (!QAccessible::isActive())
        return;
    const ControlRow *row = originOf(box).row;
    const PictureId checked = row ? row->speech.checkedWhen.shows : PictureId::None;
    if (checked != PictureId::None && (was == checked) != (now == checked))
        announce(box, Change::Checked);
}

void announcePageChange(QWidget *pages, int was, int now)
{
    if (!QAccessible::isActive())
        return;
    const Origin origin = originOf(pages);
    if (!origin.row)
        return;
    for (QWidget *control : origin.host->controls()) {
        const CheckedWhen &when = origin.host->rowOf(control)->speech.checkedWhen;
        if (when.panel == origin.row->name && (when.page - 1 == was || when.page - 1 == now))
            announce(control, Change::Checked);
    }
}

} // namespace ostrik
