#pragma once

#include "platform/pictures.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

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
    Container,
};

enum class Event : std::uint8_t { MouseDown, MouseUp, MouseMove, MouseEnter, MouseExit, Pressed };

std::string_view eventName(Event event);

// The events bound on one control, in binding order.
class EventList
{
public:
    constexpr EventList() = default;
    constexpr EventList(std::initializer_list<Event> events)
    {
        for (Event e : events)
            m_events[m_count++] = e;
    }
    constexpr const Event *begin() const { return m_events.data(); }
    constexpr const Event *end() const { return m_events.data() + m_count; }
    constexpr int size() const { return m_count; }
    constexpr bool contains(Event e) const
    {
        for (Event x : *this)
            if (x == e)
                return true;
        return false;
    }

private:
    std::array<Event, 6> m_events{};
    int m_count = 0;
};

// An opaque 0xRRGGBB colour, or kNoColour.
using Rgb = std::int32_t;
inline constexpr Rgb kNoColour = -1;

struct FontSpec
{
    std::string_view name = "System"; // "System": the desktop's interface font
    int size = 0; // points; 0: the desktop's default size
    bool bold = false;
};

enum class Align : std::uint8_t { Default = 0, Left = 1, Center = 2, Right = 3 };

// Builds an embedded container with its own frame and controls.
using ContainerFactory = QWidget *(*)();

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
    FontSpec font{};
    Rgb textColour = kNoColour;
    Rgb borderColour = kNoColour;
    Rgb fillColour = kNoColour;
    PictureId picture = PictureId::None;
    Align align = Align::Default;
    int tabIndex = 0;
    bool tabStop = true;
    bool visible = true;
    bool enabled = true;
    bool transparent = false;
    bool isDefault = false; // the window's default button, pressed by Return
    int maxTyped = 0; // text field: most characters the user may type; 0: no limit
    int pageCount = 0; // page panel
    ContainerFactory container = nullptr;
    EventList events{};
    int handler = 0; // which handler family of the host takes the events
    int arg = 0; // what sets this member apart within its family
};

using ControlTable = std::span<const ControlRow>;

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

} // namespace ostrik
