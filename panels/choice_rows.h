#pragma once

#include "core/note_types.h"
#include "core/octaves.h"
#include "panels/choice_handlers.h"
#include "platform/control_row.h"
#include "widgets/image_check_box_row.h"

#include <string_view>

// The rows of a choice panel's note, octave and numbering boxes, all children of
// the panel's background canvas and bound to the panel's family for their choice.
struct ChoiceRows
{
    std::string_view canvas;

    constexpr ostrik::ControlRow note(std::string_view name, int left, int top, int tabIndex,
                                      ostrik::core::Note note) const
    {
        return ostrik::imageCheckBoxRow(name, canvas, left, top, tabIndex,
                                        {ChoiceHandler::Note, note});
    }

    constexpr ostrik::ControlRow octave(std::string_view name, int left, int top, int tabIndex,
                                        int box) const
    {
        return ostrik::imageCheckBoxRow(name, canvas, left, top, tabIndex,
                                        {ChoiceHandler::Octave, ostrik::core::OctaveBox{box}});
    }

    constexpr ostrik::ControlRow numbering(std::string_view name, int left, int top, int tabIndex,
                                           ostrik::core::OctaveNumbering numbering) const
    {
        return ostrik::imageCheckBoxRow(name, canvas, left, top, tabIndex,
                                        {ChoiceHandler::Numbering, numbering});
    }
};
