#pragma once

#include "platform/control_row.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

namespace ostrik {

// Raised when code asks a window for a control that it does not hold, or holds
// under another class.
class ControlLookupError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// One event binding made while a window was built.
struct Binding
{
    QString control;
    Event event;
    QString handlerName() const; // control and event joined by an underscore
};

class EventRelay;

// A window or embedded container built from a control table. It owns its
// controls, finds them by name, and routes their bound events to handleEvent().
class ControlHost : public QWidget
{
    Q_OBJECT
public:
    explicit ControlHost(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ControlHost() override;

    // The control registered under a name, nullptr when there is none.
    QWidget *findControl(std::string_view name) const;

    // The control registered under a name, as its class; throws ControlLookupError
    // when there is none or it is of another class.
    template<class T>
    T *control(std::string_view name) const
    {
        QWidget *w = findControl(name);
        if (!w)
            throw ControlLookupError("no control named " + std::string(name));
        T *typed = qobject_cast<T *>(w);
        if (!typed)
            throw ControlLookupError("control " + std::string(name) + " is not a "
                                     + T::staticMetaObject.className());
        return typed;
    }

    // Names of the controls in creation order.
    const std::vector<QString> &controlNames() const { return m_order; }
    // The bindings in the order they were made.
    const std::vector<Binding> &bindings() const { return m_bindings; }
    // The laid-out row a control was built from.
    const ControlRow *rowOf(const QWidget *control) const;

    // Where a control lies in this host's coordinates.
    QRect hostRect(const QWidget *control) const;

protected:
    // Creates the controls of a table in order: each is made, registered under its
    // name, given its colours and picture, its settings, then its bindings.
    void createControls(ControlTable table);

    // Orders keyboard focus by tab index, keeps Tab off controls that are not tab
    // stops and all focus off controls that lie wholly outside the host, and gives
    // the first text field the focus.
    void settleFocusOrder();

    // Receives a bound event. For MouseDown the result says whether the press is
    // consumed; for other events it is ignored.
    virtual bool handleEvent(const ControlRow &row, QWidget *control, Event event, QPoint pos);

private:
    friend class EventRelay;
    QWidget *createOne(const ControlRow &row);
    QWidget *contentFor(const ControlRow &row) const;
    void bindEvents(const ControlRow &row, QWidget *control);

    QHash<QString, QWidget *> m_controls;
    QHash<const QWidget *, const ControlRow *> m_rows;
    std::vector<QString> m_order;
    std::vector<Binding> m_bindings;
    EventRelay *m_relay;
};

} // namespace ostrik
