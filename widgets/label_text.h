#pragma once

#include "core/currency.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The two ways between a label's text and the core's numbers and texts: the core
// reads and writes plain UTF-8 strings, which labels keep beside the text they show.
namespace ostrik {

class Label;

const std::string &textOf(const Label *label);

// The number a label shows, read as the core reads every label text.
double numberOf(const Label *label);

void setText(Label *label, std::string_view text);
void setNumber(Label *label, core::Currency value);

// The texts of a group of labels, and texts written into a group, member by member.
template<std::size_t N>
std::array<std::string, N> textsOf(const std::array<Label *, N> &labels)
{
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = textOf(labels[i]);
    return texts;
}

template<std::size_t N>
void setTexts(const std::array<Label *, N> &labels, const std::array<std::string, N> &texts)
{
    for (std::size_t i = 0; i < N; ++i)
        setText(labels[i], texts[i]);
}

} // namespace ostrik
