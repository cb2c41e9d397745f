#include "core/reverb.h"

#include "core/number_text.h"

#include <optional>

namespace ostrik::core {

namespace {

// A label's number, so that a shown 0.57 is 0.57 and not 0.5699.
Currency number(const NoteRowTexts &row, NoteValue note)
{
    return readCurrency(at(row, note));
}

} // namespace

PreDelayTexts preDelayTexts(const NoteRowTexts &row)
{
    PreDelayTexts texts;
    for (int i = 0; i < kPreDelayModeCount; ++i) {
        const auto mode = static_cast<PreDelayMode>(i);
        at(texts, mode) = at(row, preDelayNote(mode));
    }
    return texts;
}

EarlyReflectionTexts earlyReflectionTexts(const NoteRowTexts &row)
{
    using enum NoteValue;
    constexpr std::array<NoteValue, kEarlyReflectionCount> notes
        = {Extra2, Extra1, Garra, SemiFusa, Fusa, SemiCor};
    EarlyReflectionTexts texts;
    for (std::size_t i = 0; i < notes.size(); ++i)
        texts[i] = at(row, notes[i]);
    return texts;
}

ReverbRows recomputeReverbTimes(NoteFamily family, PreDelayMode mode, const NoteRowTexts &row)
{
    using enum NoteValue;
    using enum ReverbRow;

    // nullopt: the mode has no value for the row.
    std::array<std::optional<Currency>, kReverbRowCount> values;
    const Currency p = number(row, preDelayNote(mode));

    // The two longest rows multiply the Double read from the whole note's text before
    // the conversion, so they are four and two times the shown whole note (the triplet
    // 666.67 gives 2666.68), not lengths of their own.
    const double whole = val(at(row, Redonda));
    at(values, VeryLongReverb_1) = Currency::fromDouble(whole * 4.0) - p;
    at(values, Cuadrada_Reverb_1) = Currency::fromDouble(whole * 2.0) - p;
    at(values, Redonda_Reverb_1) = number(row, Redonda) - p;
    at(values, Blanca_Reverb_1) = number(row, Blanca) - p;
    at(values, Negra_Reverb_1) = number(row, Negra) - p;

    const bool straight = family == NoteFamily::Normal;
    const Currency eighth = number(row, Corchea);
    switch (mode) {
    case PreDelayMode::VeryFast:
    case PreDelayMode::FastI:
    case PreDelayMode::FastII: {
        // Dotted and triplet rooms get 20 ms more than the straight one.
        const Currency extra = straight ? Currency{} : Currency::fromInt(20);
        at(values, Corchea_Reverb_1) = eighth - p;
        at(values, Sala_Reverb_1) = (number(row, Fusa) + extra) - p;
        at(values, Sala_Reverb_2) = number(row, SemiCor) - p;
        break;
    }
    case PreDelayMode::Half:
        // The rooms move one note value up. The straight rule for the second room
        // serves every family: the first column's rule would read the pre-delay note
        // itself and show 20 at every tempo.
        at(values, Corchea_Reverb_1) = eighth - p;
        at(values, Sala_Reverb_1) = number(row, SemiCor) - p;
        at(values, Sala_Reverb_2) = eighth - p;
        break;
    case PreDelayMode::Slow: {
        // The rooms are the eighth note halved and halved again, with no pre-delay;
        // the straight family has no first room.
        const Currency two = Currency::fromInt(2);
        const Currency halfEighth = eighth / two;
        at(values, Corchea_Reverb_1) = eighth - p;
        at(values, Sala_Reverb_2) = halfEighth;
        if (!straight)
            at(values, Sala_Reverb_1) = halfEighth / two;
        break;
    }
    case PreDelayMode::VerySlow:
        // The eighth note is the pre-delay itself: no eighth row and no rooms.
        break;
    }

    ReverbRows rows;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i]) {
            rows.texts[i] = toText(*values[i]);
        } else {
            rows.texts[i] = kNoDataText;
            rows.noData[i] = true;
        }
    }
    return rows;
}

} // namespace ostrik::core
