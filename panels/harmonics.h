#pragma once

#include "panels/choice_panel.h"
#include "platform/control_inventory.h"

#include <array>

#include "core/currency.h"

// In creation order, which is not that of the choices: octave box 5 comes right
// after note A, and the second numbering before the first.
#define OSTRIK_HARMONICS_CONTROLS(X)        \
    X(Canvas1, ostrik::Canvas)              \
    X(Armonico_Resultado_1, ostrik::Label)  \
    X(Check_NOTA_A_Armo, ostrik::Canvas)    \
    X(Check_Octave_5_Armo, ostrik::Canvas)  \
    X(Check_NOTA_AS_Armo, ostrik::Canvas)   \
    X(Check_NOTA_B_Armo, ostrik::Canvas)    \
    X(Check_NOTA_C_Armo, ostrik::Canvas)    \
    X(Check_NOTA_CS_Armo, ostrik::Canvas)   \
    X(Check_NOTA_D_Armo, ostrik::Canvas)    \
    X(Check_NOTA_DS_Armo, ostrik::Canvas)   \
    X(Check_NOTA_E_Armo, ostrik::Canvas)    \
    X(Check_NOTA_F_Armo, ostrik::Canvas)    \
    X(Check_NOTA_FS_Armo, ostrik::Canvas)   \
    X(Check_NOTA_G_Armo, ostrik::Canvas)    \
    X(Check_NOTA_GS_Armo, ostrik::Canvas)   \
    X(Check_Octave_0_Armo, ostrik::Canvas)  \
    X(Check_Octave_1_Armo, ostrik::Canvas)  \
    X(Check_Octave_2_Armo, ostrik::Canvas)  \
    X(Check_Octave_3_Armo, ostrik::Canvas)  \
    X(Check_Octave_4_Armo, ostrik::Canvas)  \
    X(Radio_Sistema_2_Armo, ostrik::Canvas) \
    X(Radio_Sistema_1_Armo, ostrik::Canvas)

// The harmonics panel: pick a note, an octave and an octave numbering; the first
// four harmonics show in labels of the window that holds the panel, which it
// reaches only through its signals. Its selection and results live in the
// program's globals.
class Harmonics : public ChoicePanel<Harmonics>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_HARMONICS_CONTROLS)

public:
    Harmonics();

signals:
    // The four harmonics of the chosen note, octave and numbering, in Hz.
    void harmonicsChanged(const std::array<ostrik::core::Currency, 4> &harmonics);
    // The pointer is over the note name (true) or has left it (false): the first
    // harmonic is shown highlighted meanwhile.
    void firstHarmonicHighlighted(bool highlighted);

private:
    friend ChoicePanel;
    friend EventTableHost;
    static const Events &events();

    static constexpr std::array kNoteBoxes{
        Control::Check_NOTA_A_Armo,  Control::Check_NOTA_AS_Armo, Control::Check_NOTA_B_Armo,
        Control::Check_NOTA_C_Armo,  Control::Check_NOTA_CS_Armo, Control::Check_NOTA_D_Armo,
        Control::Check_NOTA_DS_Armo, Control::Check_NOTA_E_Armo,  Control::Check_NOTA_F_Armo,
        Control::Check_NOTA_FS_Armo, Control::Check_NOTA_G_Armo,  Control::Check_NOTA_GS_Armo};
    static constexpr std::array kOctaveBoxes{
        Control::Check_Octave_0_Armo, Control::Check_Octave_1_Armo, Control::Check_Octave_2_Armo,
        Control::Check_Octave_3_Armo, Control::Check_Octave_4_Armo, Control::Check_Octave_5_Armo};
    static constexpr std::array kNumberingBoxes{Control::Radio_Sistema_1_Armo,
                                                Control::Radio_Sistema_2_Armo};

    void Armonico_Resultado_1_MouseMove(QWidget *sender);
    void Armonico_Resultado_1_MouseExit(QWidget *sender);

    // A note stores its values and shows its name.
    void storeNote(ostrik::core::Note note);
    void storeOctave(ostrik::core::OctaveBox box);
    void storeNumbering(ostrik::core::OctaveNumbering numbering);
    // The chosen note's four harmonics in the chosen octave and numbering, handed to
    // the window that shows them.
    void RecomputeHarmonics();
    static constexpr auto kRecompute = &Harmonics::RecomputeHarmonics;
};
