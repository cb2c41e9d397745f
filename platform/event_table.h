#pragma once

#include "platform/control_host.h"

#include <array>
#include <optional>
#include <type_traits>

namespace ostrik {

namespace detail {

template<class Method>
struct MethodTraits;
template<class Host, class Arg>
struct MethodTraits<void (Host::*)(Arg)>
{
    using Argument = std::remove_cvref_t<Arg>;
};

// A binding of a host that no row of its tables makes: a handler family (event -1) or
// an entry of its event table. Family -1: none.
struct StaleBinding
{
    int family = -1;
    int event = -1;
};

} // namespace detail

// Which method of a host runs for each handler family and event. A host's
// handleEvent() is one lookup in its table. A method takes what its family needs:
// nothing, the whole event, the control that raised it, or the member's argument
// as the family's own enum; a free function taking the event serves behaviours that
// several hosts share.
template<class Host, class Family>
class EventTable
{
public:
    using Handler = void (*)(Host &host, const ControlEvent &event);

    struct Entry
    {
        Family family;
        Event event;
        Handler handler;
    };

    // The entries may come in several lists, such as those a host shares with others
    // of its kind and its own. The table is made at compile time, so that a family
    // that binds two methods to one event fails the build.
    template<std::size_t... N>
    consteval explicit EventTable(const std::array<Entry, N> &...lists)
    {
        (add(lists), ...);
    }

    // Runs the method bound to the event's family and event, if any. Every press
    // handler of the program leaves the press to the platform, so none is consumed.
    bool dispatch(Host &host, const ControlEvent &event) const
    {
        const auto family = std::size_t(event.row.handler.family);
        if (family < m_handlers.size())
            if (Handler handler = m_handlers[family][std::size_t(event.event)])
                handler(host, event);
        return false;
    }

    using FamilyType = Family;

    // The first handler family of the enum (but None) that no row of `tables` names, else
    // the first entry whose family and event no row binds; for OSTRIK_CHECK_BINDINGS.
    template<std::size_t... N>
    consteval detail::StaleBinding staleBinding(const std::array<ControlRow, N> &...tables) const
    {
        const auto bound = [&](std::size_t family, std::optional<Event> event) {
            const auto binds = [&](const auto &table) {
                for (const ControlRow &row : table)
                    if (std::size_t(row.handler.family) == family
                        && (!event || row.events.contains(*event)))
                        return true;
                return false;
            };
            return (binds(tables) || ...);
        };
        for (std::size_t family = 1; family < m_handlers.size(); ++family)
            if (!bound(family, std::nullopt))
                return {int(family), -1};
        for (std::size_t family = 0; family < m_handlers.size(); ++family)
            for (std::size_t event = 0; event < std::size_t(kEventCount); ++event)
                if (m_entered[family][event] && !bound(family, Event(event)))
                    return {int(family), int(event)};
        return {};
    }

    // An entry that runs `Method` for `event` on the controls of `family`.
    template<auto Method>
    static constexpr Entry on(Family family, Event event)
    {
        return {family, event, &call<Method>};
    }

private:
    template<std::size_t N>
    consteval void add(const std::array<Entry, N> &entries)
    {
        for (const Entry &e : entries) {
            Handler &slot = m_handlers[std::size_t(e.family)][std::size_t(e.event)];
            if (slot)
                throw "one family binds one method to an event";
            slot = e.handler;
            m_entered[std::size_t(e.family)][std::size_t(e.event)] = true;
        }
    }

    template<auto Method>
    static void call(Host &host, const ControlEvent &event)
    {
        using M = decltype(Method);
        if constexpr (std::is_invocable_v<M, const ControlEvent &>) {
            Method(event); // a behaviour shared by several hosts
        } else if constexpr (std::is_invocable_v<M, Host &>) {
            (host.*Method)();
        } else {
            using Arg = typename detail::MethodTraits<M>::Argument;
            if constexpr (std::is_same_v<Arg, ControlEvent>)
                (host.*Method)(event);
            else if constexpr (std::is_enum_v<Arg>)
                (host.*Method)(event.arg<Arg>());
            else
                (host.*Method)(static_cast<Arg>(event.sender));
        }
    }

    std::array<std::array<Handler, kEventCount>, std::size_t(Family::Count)> m_handlers{};
    // Which slots an entry filled, for the checks made while compiling: with the sanitizers
    // GCC cannot compare a function's address with null in a constant expression.
    std::array<std::array<bool, kEventCount>, std::size_t(Family::Count)> m_entered{};
};

namespace detail {

// Instantiated only for a stale binding, which the compiler's message then names: a handler
// family that no row binds, or a family and the event of an entry of events() that no row
// binds.
template<auto Family, Event... E>
struct NoRowBinds
{
    static_assert(Family != Family,
                  "no row of the host's tables binds this handler family (with this event): "
                  "remove the family from the host's handler enum and its entries from "
                  "events(), or the entry of this event");
    static constexpr bool live = false;
};

template<class Family, StaleBinding Stale>
consteval bool bindingsAreLive()
{
    if constexpr (Stale.family < 0)
        return true;
    else if constexpr (Stale.event < 0)
        return NoRowBinds<Family(Stale.family)>::live;
    else
        return NoRowBinds<Family(Stale.family), Event(Stale.event)>::live;
}

} // namespace detail

// Fails the build unless every handler family of the host's enum (but None) is named by a
// row of the tables that follow, and every entry of the event table `events` binds a
// family and event that such a row binds (its .handler family and one of its .events).
// The message names the family, or the family and event, that nothing binds.
#define OSTRIK_CHECK_BINDINGS(events, ...)                                    \
    static_assert(::ostrik::detail::bindingsAreLive<                          \
                  typename std::remove_cvref_t<decltype(events)>::FamilyType, \
                  (events).staleBinding(__VA_ARGS__)>())

// A host whose bound events all go through its event table: `Host` defines the
// table in a static events() and befriends this class, `Family` is its enum of
// handler families and `Base` the kind of host it is.
template<class Host, class Family, class Base = ControlHost>
class EventTableHost : public Base
{
protected:
    using Events = EventTable<Host, Family>;
    using Base::Base;

    bool handleEvent(const ControlEvent &event) override
    {
        return Host::events().dispatch(static_cast<Host &>(*this), event);
    }
};

} // namespace ostrik
