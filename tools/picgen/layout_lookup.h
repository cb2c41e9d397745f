#pragma once

#include "platform/control_row.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>
#include <string_view>

// Where the program lays out a control, read from its window's or panel's control
// table at compile time, so that a picture's captions follow the controls they
// name and a name the table lacks fails the build.
namespace picgen {

// The lookups below are immediate functions so that every use is checked at compile
// time; they share plain constexpr helpers because some compilers do not treat the
// body of an immediate function template as an immediate context, and reject a call
// from one such template into another.
namespace detail {

template<std::size_t N>
constexpr const ostrik::ControlRow &rowIn(const std::array<ostrik::ControlRow, N> &table,
                                          std::string_view name)
{
    const int index = ostrik::indexOf(table, name);
    if (index < 0)
        throw "the table has no control of this name";
    return table[std::size_t(index)];
}

template<std::size_t N>
constexpr QRect rectIn(const std::array<ostrik::ControlRow, N> &table, std::string_view name)
{
    const ostrik::ControlRow &row = rowIn(table, name);
    return QRect(row.left, row.top, row.width, row.height);
}

// The top-left corners of the named controls, in their order, measured from the
// corner of the control `origin` (the canvas whose picture is being drawn).
template<std::size_t N, std::size_t M>
constexpr std::array<QPoint, M> cornersIn(const std::array<ostrik::ControlRow, N> &table,
                                          std::string_view origin,
                                          const std::array<std::string_view, M> &names)
{
    std::array<QPoint, M> corners{};
    for (std::size_t i = 0; i < M; ++i)
        corners[i] = rectIn(table, names[i]).topLeft() - rectIn(table, origin).topLeft();
    return corners;
}

} // namespace detail

template<std::size_t N>
consteval const ostrik::ControlRow &controlIn(const std::array<ostrik::ControlRow, N> &table,
                                              std::string_view name)
{
    return detail::rowIn(table, name);
}

template<std::size_t N>
consteval QRect rectIn(const std::array<ostrik::ControlRow, N> &table, std::string_view name)
{
    return detail::rectIn(table, name);
}

template<std::size_t N>
consteval QPoint topLeftIn(const std::array<ostrik::ControlRow, N> &table, std::string_view name)
{
    return detail::rectIn(table, name).topLeft();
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
        return detail::cornersIn(table, canvas, std::array{name})[0];
    }

    template<std::size_t M>
    consteval std::array<QPoint, M> corners(const std::array<std::string_view, M> &names) const
    {
        return detail::cornersIn(table, canvas, names);
    }
};

// Spelt out for compilers that do not deduce the arguments of an aggregate template.
template<std::size_t N>
PictureOf(const std::array<ostrik::ControlRow, N> &, std::string_view) -> PictureOf<N>;

} // namespace picgen
