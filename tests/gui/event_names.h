#pragma once

// Events by name, for the tests' messages.

#include "platform/control_row.h"

#include <ostream>

inline const char *eventName(ostrik::Event event)
{
    switch (event) {
    case ostrik::Event::MouseDown:
        return "MouseDown";
    case ostrik::Event::MouseUp:
        return "MouseUp";
    case ostrik::Event::MouseMove:
        return "MouseMove";
    case ostrik::Event::MouseEnter:
        return "MouseEnter";
    case ostrik::Event::MouseExit:
        return "MouseExit";
    case ostrik::Event::Pressed:
        return "Pressed";
    }
    return "?";
}

namespace ostrik {

// Lets GoogleTest print a set of events as their names (found by ADL).
inline void PrintTo(const EventSet &events, std::ostream *os)
{
    *os << '{';
    const char *separator = "";
    for (int i = 0; i < kEventCount; ++i)
        if (events.contains(Event(i))) {
            *os << separator << eventName(Event(i));
            separator = ", ";
        }
    *os << '}';
}

} // namespace ostrik
