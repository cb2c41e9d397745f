#pragma once

#include "platform/control_row.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QPushButton;

namespace ostrik {

// A bound event as it reaches its host: the control's row, the control that raised
// it, and for the mouse events the pointer position within that control.
struct ControlEvent
{
    const ControlRow &row;
    QWidget *sender;
    Event event;
    QPoint pos;

    // What sets the control apart within its handler family, as the family's type.
    template<class Arg>
    Arg arg() const
    {
        return static_cast<Arg>(row.handler.arg);
    }
};

class EventRelay;
class LabelSizeGroup;

// A window or embedded container built from a control table. It owns its
// controls, hands them out by their index in the table, and routes their bound
// events to handleEvent().
class ControlHost : public QWidget
{
    Q_OBJECT
public:
    explicit ControlHost(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ControlHost() override;

    // The controls in creation order, and their names.
    const std::vector<QWidget *> &controls() const { return m_controls; }
    std::vector<QString> controlNames() const;
    // The laid-out row a control was built from.
    const ControlRow *rowOf(const QWidget *control) const;

    // Where a control lies in this host's coordinates.
    QRect hostRect(const QWidget *control) const;

    // Runs what a click on a control runs: its bound press and release, at its
    // centre. A reader's action on the control comes this way.
    void click(QWidget *control);

protected:
    // The control made from row `index` of the table, as the class the table
    // declares for it (checked when the table is compiled).
    template<class T>
    T *controlAt(int index) const
    {
        return static_cast<T *>(m_controls[std::size_t(index)]);
    }

    // The controls of a group, given by their places in the table (the host's
    // Control enumerators), in the group's order.
    template<class T, class Index, std::size_t N>
    std::array<T *, N> controlsAt(const std::array<Index, N> &members) const
    {
        std::array<T *, N> group{};
        for (std::size_t i = 0; i < N; ++i)
            group[i] = controlAt<T>(static_cast<int>(members[i]));
        return group;
    }

    // Creates rows [begin, end) of a table in order: each control is made, named,
    // given its colours and picture, its settings, then its bindings.
    void createControls(ControlTable table, int begin, int end);
    void createControls(ControlTable table) { createControls(table, 0, int(table.rows.size())); }

    // Orders keyboard focus by tab index, keeps Tab off controls that are not tab
    // stops and all focus off controls that lie wholly outside the host, and gives
    // the first text field the focus.
    void settleFocusOrder();

    // Receives a bound event. For MouseDown the result says whether the press is
    // consumed; for other events it is ignored.
    virtual bool handleEvent(const ControlEvent &event);

    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class EventRelay;
    QWidget *createOne(const ControlRow &row, QWidget *parent);
    QWidget *contentFor(const ControlRow &row, QWidget *parent) const;
    void bindEvents(const ControlRow &row, QWidget *control);

    std::vector<QWidget *> m_controls;
    QHash<const QWidget *, const ControlRow *> m_rows;
    std::vector<std::unique_ptr<LabelSizeGroup>> m_sizeGroups; // by group number - 1
    EventRelay *m_relay;
    QPointer<QPushButton> m_defaultButton; // pressed by Return and Enter
};

} // namespace ostrik
