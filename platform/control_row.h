#pragma once

#include "platform/colour.h"
#include "platform/pictures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

class QWidget;

namespace ostrik {

enum class ControlKind {
    Label,
    Canvas,
    PushButton,
    TextField,
    TabPanel,
    PagePanel,
    Separator,
    Rectangle,
    ImageViewer,
    ProgressWheel,
    HtmlViewer,
    Container,
};

enum class Event : std::uint8_t { MouseDown, MouseUp, MouseMove, MouseEnter, MouseExit, Pressed };

inline constexpr int kEventCount = 6;

// The events a control reacts to. Each event of a control runs one handler and
// nothing else, so the set has no order.
class EventSet
{
public:
    constexpr EventSet() = default;
    constexpr EventSet(std::initializer_list<Event> events)
    {
        for (Event e : events)
            m_bits |= bit(e);
    }
    constexpr bool contains(Event e) const { return (m_bits & bit(e)) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr EventSet without(Event e) const
    {
        EventSet rest = *this;
        rest.m_bits &= std::uint8_t(~bit(e));
        return rest;
    }
    constexpr bool operator==(const EventSet &) const = default;

private:
    static constexpr std::uint8_t bit(Event e) { return std::uint8_t(1u << unsigned(e)); }

    std::uint8_t m_bits = 0;
};

struct FontStyle
{
    std::string_view name = "System"; // "System": the desktop's interface font
    int size = 0; // points; 0: the desktop's default size
    bool bold = false;
};

enum class Align : std::uint8_t { Default = 0, Left = 1, Center = 2, Right = 3 };

// Builds an embedded container with its own frame and controls.
using ContainerFactory = QWidget *(*)();

// The factory of the container class T (defined with the containers, in
// widgets/container.h). A table names a container as &makeContainer<T>, for which a
// declaration of T is enough: the table needs none of the container's code.
template<class T>
QWidget *makeContainer();

// Which handler family of its host takes a control's events, and what sets the
// control apart within that family (a note family, a pre-delay mode, a window...).
// Both are the host's own scoped enums, kept here as numbers.
struct HandlerRef
{
    int family = 0; // 0: none
    int arg = 0;

    constexpr HandlerRef() = default;
    template<class Family>
    requires std::is_enum_v<Family>
    constexpr HandlerRef(Family f)
        : family(static_cast<int>(f))
    {
    }
    template<class Family, class Arg>
    requires std::is_enum_v<Family> && std::is_enum_v<Arg>
    constexpr HandlerRef(Family f, Arg a)
        : family(static_cast<int>(f))
        , arg(static_cast<int>(a))
    {
    }
};

// What a screen reader is told of a control. Most controls are told by their kind:
// a button by its caption, a label by its text, a field by its caption. The
// program's own drawn controls say here what they are.
enum class Spoken : std::uint8_t {
    ByKind,
    Hidden, // offered to no reader: its words are part of another control's name
    Value, // its caption, then its text with the unit; a press copies it ("Copy")
    Choice, // one of a set of choices of which one is on: a radio button; a press chooses it
    Link, // opens a page in the browser
};

// The words that name a control, or that come before a value's text, in the order
// they are read; empty ones are skipped.
using SpokenWords = std::array<std::string_view, 4>;

// What a choice's checked state follows: the picture its box shows, or the page that a
// page panel of the same window or container shows.
struct CheckedWhen
{
    PictureId shows = PictureId::None; // checked while the box shows this picture
    std::string_view panel{}; // or while this page panel shows `page`
    int page = 0; // from 1

    constexpr bool followsPicture() const { return shows != PictureId::None; }
    constexpr bool followsPage() const { return !panel.empty(); }
};

struct Speech
{
    Spoken as = Spoken::ByKind;
    SpokenWords caption{};
    std::string_view unit{}; // after a value's text, when the text is a number
    std::string_view description{};
    CheckedWhen checkedWhen{};
    // Where a reader meets the control among the others of its parent, from 1; 0:
    // after those that have a place, in creation order.
    int readingPlace = 0;

    constexpr bool hasCaption() const
    {
        return std::ranges::any_of(caption, [](std::string_view w) { return !w.empty(); });
    }
};

// One control of a window or container, as laid out. Left and top are in the
// coordinates of the window or container that holds the table, also for controls
// inside pages, canvases and other controls.
struct ControlRow
{
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view parent{}; // empty: the window or container itself
    int page = 0; // page of a tab or page panel parent, from 1; 0: none
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text{}; // label or field text, button caption, tab captions ('\n' between)
    std::string_view hint{}; // text field shown while empty
    std::string_view tooltip{};
    FontStyle font{};
    std::optional<Colour> textColour{};
    std::optional<Colour> borderColour{};
    std::optional<Colour> fillColour{};
    PictureId picture = PictureId::None;
    Align align = Align::Default;
    int textInset = 0; // label: columns at its left edge that its text keeps clear of
    int sizeGroup = 0; // label: drawn at one size with the other labels of its group; 0: none
    int tabIndex = 0;
    bool tabStop = true;
    bool visible = true;
    bool enabled = true;
    bool isDefault = false; // the window's default button, pressed by Return
    int maxTyped = 0; // text field: most characters the user may type; 0: no limit
    int pageCount = 0; // page panel
    ContainerFactory container = nullptr;
    EventSet events{};
    HandlerRef handler{};
    Speech speech{};
};

// A control table with the parent of every row resolved to a row index (-1: the
// host itself), so that building it looks nothing up by name.
struct ControlTable
{
    std::span<const ControlRow> rows;
    std::span<const std::int16_t> parents;
};

// A table and its resolved parents, made at compile time by resolve().
template<std::size_t N>
struct ResolvedTable
{
    const std::array<ControlRow, N> *rows;
    std::array<std::int16_t, N> parents;

    constexpr operator ControlTable() const { return {*rows, parents}; }
};

// Index of a control in a table, usable at compile time so that a misspelt
// name fails the build.
template<std::size_t N>
constexpr int indexOf(const std::array<ControlRow, N> &table, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The table with every label named in groups[i] put in size group i + 1: the labels of
// a group are drawn at one size. A name the table lacks fails the build.
template<std::size_t N, std::size_t G>
consteval std::array<ControlRow, N>
withSizeGroups(std::array<ControlRow, N> table,
               const std::array<std::span<const std::string_view>, G> &groups)
{
    for (std::size_t g = 0; g < G; ++g)
        for (std::string_view name : groups[g]) {
            const int index = indexOf(table, name);
            if (index < 0 || table[std::size_t(index)].kind != ControlKind::Label)
                throw "a size group names a label the table lacks";
            table[std::size_t(index)].sizeGroup = int(g) + 1;
        }
    return table;
}

// The words a picture paints beside a control: a short caption ("1/4") and, where
// it shows one, a name ("Quarter").
struct Caption
{
    std::string_view text;
    std::string_view name{};
};

// What a picture paints beside one value label of a table: the section it stands
// in (empty where the caption says enough), its caption and the unit after it. A
// reader hears the same words before the value, and then `after`, words that the
// picture leaves to what else the window shows (the note family of a page whose
// picture is that of every family's page).
struct ValueCaption
{
    std::string_view label;
    std::string_view section;
    Caption caption;
    std::string_view unit;
    std::string_view after{};
};

// The table with each value label named in `captions` captioned for readers as its
// picture captions it. A name the table lacks, or that is no value label, fails the
// build.
template<std::size_t N, std::size_t M>
consteval std::array<ControlRow, N> withCaptions(std::array<ControlRow, N> table,
                                                 const std::array<ValueCaption, M> &captions)
{
    for (const ValueCaption &c : captions) {
        const int index = indexOf(table, c.label);
        if (index < 0 || table[std::size_t(index)].speech.as != Spoken::Value)
            throw "a caption names a value label the table lacks";
        Speech &speech = table[std::size_t(index)].speech;
        speech.caption = {c.section, c.caption.text, c.caption.name, c.after};
        speech.unit = c.unit;
    }
    return table;
}

// The table with the controls named in `order` read in that order among the others
// of their parent. A name the table lacks fails the build.
template<std::size_t N>
consteval std::array<ControlRow, N> withReadingOrder(std::array<ControlRow, N> table,
                                                     std::span<const std::string_view> order)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int index = indexOf(table, order[i]);
        if (index < 0)
            throw "a reading order names a control the table lacks";
        table[std::size_t(index)].speech.readingPlace = int(i) + 1;
    }
    return table;
}

// Resolves every row's parent. A parent that is missing, or that comes after its
// child, fails the build, and so do a picture box of another size than its picture, a
// control that binds events without a handler family or names one without events, and a
// choice that follows a page that no page panel of the table has.
template<std::size_t N>
consteval ResolvedTable<N> resolve(const std::array<ControlRow, N> &table)
{
    ResolvedTable<N> resolved{&table, {}};
    for (std::size_t i = 0; i < N; ++i) {
        const ControlRow &row = table[i];
        const int parent = row.parent.empty() ? -1 : indexOf(table, row.parent);
        if (!row.parent.empty() && (parent < 0 || parent >= static_cast<int>(i)))
            throw "a control's parent must be created before it";
        if (row.events.contains(Event::Pressed) && row.kind != ControlKind::PushButton)
            throw "only a push button can be pressed";
        if (row.events.empty() != (row.handler.family == 0))
            throw "a control names a handler family exactly when it binds events";
        if (row.speech.as == Spoken::Value && !row.speech.hasCaption())
            throw "a value label needs the caption that a reader hears before its value";
        if (const CheckedWhen &when = row.speech.checkedWhen; when.followsPage()) {
            const int pages = indexOf(table, when.panel);
            if (pages < 0 || table[std::size_t(pages)].kind != ControlKind::PagePanel
                || when.page < 1 || when.page > table[std::size_t(pages)].pageCount)
                throw "a choice follows a page that no page panel of the table has";
        }
        if (row.picture != PictureId::None
            && (row.width != laidOutSize(row.picture).width()
                || row.height != laidOutSize(row.picture).height()))
            throw "a box that shows a picture has the size the picture is laid out at";
        resolved.parents[i] = static_cast<std::int16_t>(parent);
    }
    return resolved;
}

} // namespace ostrik
