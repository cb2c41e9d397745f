#pragma once

#include "platform/control_host.h"

#include <QSize>

namespace ostrik {

// An embedded container built from its control table: a subclass is its table,
// its inventory and a constructor that names its size.
template<class Derived>
class Container : public ControlHost
{
protected:
    enum class Shown : bool { No, Yes };

    Container(QSize size, ControlTable table, Shown shown = Shown::Yes)
    {
        resize(size);
        // Showing it here, before it has a parent, would map it for a moment as a
        // window of its own; the row that embeds it shows it in place.
        if (shown == Shown::No)
            hide();
        createControls(table);
    }
};

// Declared in platform/control_row.h, for the tables that name containers.
template<class T>
QWidget *makeContainer()
{
    return new T;
}

} // namespace ostrik
