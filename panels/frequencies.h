#pragma once

#include "panels/choice_panel.h"
#include "platform/control_inventory.h"

#include <array>

#define OSTRIK_FREQUENCIES_CONTROLS(X) \
    X(Frecuencias_EQ, ostrik::Canvas)  \
    X(Check_NOTA_A, ostrik::Canvas)    \
    X(Check_NOTA_AS, ostrik::Canvas)   \
    X(Check_NOTA_B, ostrik::Canvas)    \
    X(Check_NOTA_C, ostrik::Canvas)    \
    X(Check_NOTA_CS, ostrik::Canvas)   \
    X(Check_NOTA_D, ostrik::Canvas)    \
    X(Check_NOTA_DS, ostrik::Canvas)   \
    X(Check_NOTA_E, ostrik::Canvas)    \
    X(Check_NOTA_F, ostrik::Canvas)    \
    X(Check_NOTA_FS, ostrik::Canvas)   \
    X(Check_NOTA_G, ostrik::Canvas)    \
    X(Check_NOTA_GS, ostrik::Canvas)   \
    X(Check_Octave_0, ostrik::Canvas)  \
    X(Check_Octave_1, ostrik::Canvas)  \
    X(Check_Octave_2, ostrik::Canvas)  \
    X(Check_Octave_3, ostrik::Canvas)  \
    X(Check_Octave_4, ostrik::Canvas)  \
    X(Check_Octave_5, ostrik::Canvas)  \
    X(Check_Octave_6, ostrik::Canvas)  \
    X(Check_Octave_7, ostrik::Canvas)  \
    X(Check_Octave_8, ostrik::Canvas)  \
    X(Radio_Sistema_1, ostrik::Canvas) \
    X(Radio_Sistema_2, ostrik::Canvas) \
    X(FRECUENCIA_NOTA, ostrik::Label)

// The note frequency panel: pick a note, an octave and an octave numbering, read
// the note's frequency. Its selection and result live in the program's globals.
class Frequencies : public ChoicePanel<Frequencies>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_FREQUENCIES_CONTROLS)

public:
    Frequencies();

private:
    friend ChoicePanel;
    friend EventTableHost;
    static const Events &events();

    static constexpr std::array kNoteBoxes{
        Control::Check_NOTA_A,  Control::Check_NOTA_AS, Control::Check_NOTA_B,
        Control::Check_NOTA_C,  Control::Check_NOTA_CS, Control::Check_NOTA_D,
        Control::Check_NOTA_DS, Control::Check_NOTA_E,  Control::Check_NOTA_F,
        Control::Check_NOTA_FS, Control::Check_NOTA_G,  Control::Check_NOTA_GS};
    static constexpr std::array kOctaveBoxes{
        Control::Check_Octave_0, Control::Check_Octave_1, Control::Check_Octave_2,
        Control::Check_Octave_3, Control::Check_Octave_4, Control::Check_Octave_5,
        Control::Check_Octave_6, Control::Check_Octave_7, Control::Check_Octave_8};
    static constexpr std::array kNumberingBoxes{Control::Radio_Sistema_1, Control::Radio_Sistema_2};

    void storeNote(ostrik::core::Note note);
    void storeOctave(ostrik::core::OctaveBox box);
    void storeNumbering(ostrik::core::OctaveNumbering numbering);
    // The chosen note's frequency in the chosen octave and numbering, in the result label.
    void RecomputeFrequency();
    static constexpr auto kRecompute = &Frequencies::RecomputeFrequency;
};
