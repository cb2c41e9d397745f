// The reverb page's pre-delay modes: the image radio group of their boxes and the
// eight reverb rows, whose writing the modes share with "Calculate" and the note
// families.

#include "core/reverb.h"
#include "core/variables_globales.h"
#include "main_window/principal.h"
#include "widgets/image_radio_group.h"
#include "widgets/label_text.h"

using namespace ostrik;

namespace {

// The blue the rows that can show "NO DATA!" take at each new choice, and the
// warning colour of such a row.
constexpr Colour kRowReset = rgb(0x0124B5);
constexpr Colour kNoData = rgb(0xFF6D00);

constexpr std::array kNoDataRows{core::ReverbRow::Corchea_Reverb_1, core::ReverbRow::Sala_Reverb_1,
                                 core::ReverbRow::Sala_Reverb_2};

} // namespace

// A press on a mode's box or caption. Which boxes and captions choose which mode is
// in the window's control table, what each mode computes in the core.
void Principal::SelectPreDelayMode(core::PreDelayMode mode)
{
    selectPreDelayBox(mode);
    resetNoDataRowColours();
    // The family last selected everywhere, also when a parked family button has shown
    // another family's page since.
    if (const auto family = core::noteFamilyOf(VariablesGlobales.ReverbFiguras))
        showReverbRows(core::recomputeReverbTimes(*family, mode, noteRowTexts(*family)));
}

void Principal::selectPreDelayBox(core::PreDelayMode mode)
{
    selectImageRadio(preDelayBoxes(), static_cast<int>(mode));
}

void Principal::resetNoDataRowColours()
{
    const auto rows = reverbRows();
    for (core::ReverbRow row : kNoDataRows)
        core::at(rows, row)->setTextColour(kRowReset);
}

// A row with a number keeps its colour; a row without one is marked.
void Principal::showReverbRows(const core::ReverbRows &rows)
{
    const auto labels = reverbRows();
    setTexts(labels, rows.texts);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (rows.noData[i])
            labels[i]->setTextColour(kNoData);
}
