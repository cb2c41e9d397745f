#include "panels/frequencies.h"

#include "core/note_frequency.h"
#include "core/variables_globales.h"
#include "panels/frequencies_layout.h"
#include "widgets/label_text.h"
#include "widgets/value_label.h"

using namespace ostrik;

namespace {

core::Globals &G = VariablesGlobales;

} // namespace

// Checked here, where the classes of the controls are known: the table itself is data.
OSTRIK_CHECK_INVENTORY(frequencies_layout::kControls, OSTRIK_FREQUENCIES_CONTROLS);

Frequencies::Frequencies()
    : ChoicePanel(frequencies_layout::kTable)
{
}

const Frequencies::Events &Frequencies::events()
{
    using enum Event;
    using H = ChoiceHandler;
    static constexpr Events table{choiceEvents(),
                                  std::array{
                                      Events::on<&valueLabelPressed>(H::Readout, MouseDown),
                                      Events::on<&valueLabelMoved>(H::Readout, MouseMove),
                                      Events::on<&valueLabelLeft>(H::Readout, MouseExit),
                                      Events::on<&valueLabelEntered>(H::Readout, MouseEnter),
                                  }};
    OSTRIK_CHECK_BINDINGS(table, frequencies_layout::kControls);
    return table;
}

void Frequencies::storeNote(core::Note note)
{
    const core::FrequencyNoteValues values = core::frequencyNoteValues(note);
    G.NOTA = values.NOTA;
    G.NOTA2 = values.NOTA2;
}

void Frequencies::storeOctave(core::OctaveBox box)
{
    G.OCTAVA = core::kFrequencyOctaves[core::boxIndex(box)];
}

void Frequencies::storeNumbering(core::OctaveNumbering numbering)
{
    G.Radio_Sistema = static_cast<std::int64_t>(numbering);
}

void Frequencies::RecomputeFrequency()
{
    const std::optional<core::FrequencyResult> result = core::computeFrequency(
        {.Radio_Sistema = G.Radio_Sistema, .NOTA = G.NOTA, .NOTA2 = G.NOTA2, .OCTAVA = G.OCTAVA});
    if (!result)
        return;
    G.FRECUENCIA = result->FRECUENCIA;
    setText(FRECUENCIA_NOTA(), result->text);
}
