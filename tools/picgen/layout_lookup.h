#pragma once

#include "platform/control_row.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstddef>
#include <string_view>

// Where the program lays out a control, read from its window's or panel's control
// table at compile time, so that a picture's captions follow the controls they
// name and a name the table lacks fails the build.
namespace picgen {

template<std::size_t N>
consteval const ostrik::ControlRow &controlIn(const std::array<ostrik::ControlRow, N> &table,
                                              std::string_view name)
{
    const int index = ostrik::indexOf(table, name);
    if (index < 0)
        throw "the table has no control of this name";
    return table[std::size_t(index)];
}

template<std::size_t N>
consteval QRect rectIn(const std::array<ostrik::ControlRow, N> &table, std::string_view name)
{
    const ostrik::ControlRow &row = controlIn(table, name);
    return QRect(row.left, row.top, row.width, row.height);
}

template<std::size_t N>
consteval QPoint topLeftIn(const std::array<ostrik::ControlRow, N> &table, std::string_view name)
{
    return rectIn(table, name).topLeft();
}

template<std::size_t N>
consteval QSize sizeIn(const std::array<ostrik::ControlRow, N> &table, std::string_view name)
{
    return rectIn(table, name).size();
}

// The top-left corners of the named controls, in their order, measured from the
// corner of the control `origin` (the canvas whose picture is being drawn).
template<std::size_t N, std::size_t M>
consteval std::array<QPoint, M> cornersIn(const std::array<ostrik::ControlRow, N> &table,
                                          std::string_view origin,
                                          const std::array<std::string_view, M> &names)
{
    std::array<QPoint, M> corners{};
    for (std::size_t i = 0; i < M; ++i)
        corners[i] = topLeftIn(table, names[i]) - topLeftIn(table, origin);
    return corners;
}

// A canvas whose picture is being drawn and the table it stands in: where the
// table's other controls stand in the picture.
template<std::size_t N>
struct PictureOf
{
    const std::array<ostrik::ControlRow, N> &table;
    std::string_view canvas;

    consteval QPoint corner(std::string_view name) const
    {
        return cornersIn(table, canvas, std::array{name})[0];
    }

    template<std::size_t M>
    consteval std::array<QPoint, M> corners(const std::array<std::string_view, M> &names) const
    {
        return cornersIn(table, canvas, names);
    }
};

} // namespace picgen
