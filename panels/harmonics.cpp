#include "panels/harmonics.h"

#include "core/harmonics.h"
#include "core/variables_globales.h"
#include "panels/harmonics_layout.h"
#include "platform/services.h"
#include "widgets/label_text.h"

using namespace ostrik;

namespace {

core::Globals &G = VariablesGlobales;

} // namespace

// Checked here, where the classes of the controls are known: the table itself is data.
OSTRIK_CHECK_INVENTORY(harmonics_layout::kControls, OSTRIK_HARMONICS_CONTROLS);

Harmonics::Harmonics()
    : ChoicePanel(harmonics_layout::kTable)
{
}

const Harmonics::Events &Harmonics::events()
{
    using enum Event;
    using H = ChoiceHandler;
    static constexpr Events table{
        choiceEvents(),
        std::array{
            Events::on<&Harmonics::Armonico_Resultado_1_MouseMove>(H::Readout, MouseMove),
            Events::on<&Harmonics::Armonico_Resultado_1_MouseExit>(H::Readout, MouseExit),
        }};
    OSTRIK_CHECK_BINDINGS(table, harmonics_layout::kControls);
    return table;
}

void Harmonics::Armonico_Resultado_1_MouseMove(QWidget *sender)
{
    services::setCursor(sender, services::CursorShape::FingerPointer);
    emit firstHarmonicHighlighted(true);
}

void Harmonics::Armonico_Resultado_1_MouseExit(QWidget *sender)
{
    services::setCursor(sender, services::CursorShape::Standard);
    emit firstHarmonicHighlighted(false);
}

void Harmonics::storeNote(core::Note note)
{
    const core::HarmonicsNoteValues values = core::harmonicsNoteValues(note);
    G.NOTA_Armo = values.NOTA_Armo;
    G.NOTA2_Armo = values.NOTA2_Armo;
    G.Armo_QuintoGrado_ = values.Armo_QuintoGrado_;
    G.Armo_QuintoGrado_2 = values.Armo_QuintoGrado_2;
    setText(Armonico_Resultado_1(), values.name);
}

void Harmonics::storeOctave(core::OctaveBox box)
{
    const core::HarmonicsOctave &octave = core::kHarmonicsOctaves[core::boxIndex(box)];
    G.OCTAVA_Armo = octave.OCTAVA_Armo;
    G.Multiplo_Quinto = octave.Multiplo_Quinto;
}

void Harmonics::storeNumbering(core::OctaveNumbering numbering)
{
    G.Radio_Sistema_Armo = static_cast<std::int64_t>(numbering);
}

void Harmonics::RecomputeHarmonics()
{
    const std::optional<core::HarmonicsResult> result
        = core::computeHarmonics({.Radio_Sistema_Armo = G.Radio_Sistema_Armo,
                                  .NOTA_Armo = G.NOTA_Armo,
                                  .NOTA2_Armo = G.NOTA2_Armo,
                                  .Armo_QuintoGrado_ = G.Armo_QuintoGrado_,
                                  .Armo_QuintoGrado_2 = G.Armo_QuintoGrado_2,
                                  .OCTAVA_Armo = G.OCTAVA_Armo,
                                  .Multiplo_Quinto = G.Multiplo_Quinto});
    if (!result)
        return;
    G.Armo1 = result->Armo[0];
    G.Armo2 = result->Armo[1];
    G.Armo3 = result->Armo[2];
    G.Armo4 = result->Armo[3];
    emit harmonicsChanged(result->Armo);
}
