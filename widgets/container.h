#pragma once

#include "platform/control_host.h"

#include <QSize>

namespace ostrik {

// An embedded container built from its control table: a subclass is its table,
// its inventory and a constructor that names its size.
template<class Derived>
class Container : public ControlHost
{
public:
    // The factory that a control row names to embed this container.
    static QWidget *create() { return new Derived; }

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

} // namespace ostrik
