#pragma once

// What a bound event of a choice panel does; every bound row names one.
enum class ChoiceHandler : int {
    None = 0,
    Note, // arg: the note
    Octave, // arg: the octave box
    Numbering, // arg: the octave numbering
    Readout, // the panel's own result label: the frequency, or the note's name
    Count
};
