#pragma once

#include "core/note_types.h"
#include "core/octaves.h"
#include "panels/choice_captions.h"
#include "panels/choice_handlers.h"
#include "platform/control_row.h"
#include "widgets/image_check_box_row.h"

#include <string_view>

// The rows of a choice panel's note, octave and numbering boxes, all children of
// the panel's background canvas and bound to the panel's family for their choice.
// Each is named for readers by what its legend says.
struct ChoiceRows
{
    std::string_view canvas;

    constexpr ostrik::ControlRow note(std::string_view name, int left, int top, int tabIndex,
                                      ostrik::core::Note note) const
    {
        return ostrik::imageCheckBoxRow(
            name, canvas, left, top, tabIndex, {ChoiceHandler::Note, note},
            {choice_captions::kNoteNames[std::size_t(ostrik::core::indexOf(note))]});
    }

    constexpr ostrik::ControlRow octave(std::string_view name, int left, int top, int tabIndex,
                                        int box) const
    {
        return ostrik::imageCheckBoxRow(
            name, canvas, left, top, tabIndex,
            {ChoiceHandler::Octave, ostrik::core::OctaveBox{box}},
            {choice_captions::kOctave, choice_captions::kOctaveNames[std::size_t(box)]});
    }

    constexpr ostrik::ControlRow numbering(std::string_view name, int left, int top, int tabIndex,
                                           ostrik::core::OctaveNumbering numbering) const
    {
        return ostrik::imageCheckBoxRow(name, canvas, left, top, tabIndex,
                                        {ChoiceHandler::Numbering, numbering},
                                        {choice_captions::kNumberingNames[std::size_t(
                                            ostrik::core::numberingIndex(numbering))]});
    }
};
